#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <openssl/types.h>

namespace tovaris::server {

/// A self-signed certificate that lasts as long as this object. Its key never leaves memory; the public half
/// lies in a temporary file for clients to trust.
class Certificate {
public:
    explicit Certificate(const std::vector<std::string>& hosts);
    ~Certificate();

    X509* x509() const { return x509_.get(); }
    EVP_PKEY* key() const { return key_.get(); }
    const std::filesystem::path& file() const { return file_; }

private:
    void sign(const std::vector<std::string>& hosts);
    void writeFile();

    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key_;
    std::unique_ptr<X509, void (*)(X509*)> x509_;
    std::filesystem::path file_;
};

}  // namespace tovaris::server
