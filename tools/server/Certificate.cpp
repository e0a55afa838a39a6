/*
 * Creates a P-256 key and an X.509 certificate, signs the one with the other and writes the
 * certificate as PEM to a temporary file that the destructor removes. The constructor does this in
 * a fixed order, since the file must hold the signed certificate.
 */
#include "server/Certificate.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace tovaris::server {
namespace {

constexpr long DAY_SECONDS = 24 * 60 * 60;

// `step` completes the message, so "sign" reads "cannot sign the server's certificate".
void require(bool done, const char* step) {
    if (!done) throw std::runtime_error(fmt::format("cannot {} the server's certificate", step));
}

}  // namespace

Certificate::Certificate(const std::vector<std::string>& hosts)
    : key_(EVP_EC_gen("P-256"), EVP_PKEY_free), x509_(X509_new(), X509_free) {
    require(key_ && x509_, "create");
    sign(hosts);
    writeFile();
}

Certificate::~Certificate() {
    // With an error code, remove reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

void Certificate::sign(const std::vector<std::string>& hosts) {
    X509_set_version(x509(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509()), 1);
    // Both times are offsets from now. Starting a day back lets a client whose clock runs somewhat
    // behind accept it; it ends 30 days ahead.
    X509_gmtime_adj(X509_getm_notBefore(x509()), -DAY_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(x509()), 30 * DAY_SECONDS);
    X509_set_pubkey(x509(), key());

    // This points into the certificate, so the entry is added in place and the name must not be
    // freed.
    X509_NAME* name = X509_get_subject_name(x509());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("tovaris-server"), -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(x509(), name);

    // Hosts "a" and "b" give "DNS:a,DNS:b".
    const std::string names = fmt::format("DNS:{}", fmt::join(hosts, ",DNS:"));
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()), X509_EXTENSION_free);
    // The certificate takes a copy, so `extension` still frees its own; -1 appends it at the end.
    require(extension && X509_add_ext(x509(), extension.get(), -1), "name the hosts in");
    // Signing comes last because the signature covers all the fields set above. The call returns
    // the signature's size, or 0 on failure.
    require(X509_sign(x509(), key(), EVP_sha256()) > 0, "sign");
}

void Certificate::writeFile() {
    std::string path = std::filesystem::temp_directory_path() / "tovaris-server-XXXXXX.pem";
    // Replaces the X's in `path` itself and opens the new file; 4 is the length of ".pem". Only
    // afterwards does `path` hold the real name for file_.
    const int descriptor = mkstemps(path.data(), 4);
    require(descriptor >= 0, "make a file for");
    file_ = path;

    // BIO_CLOSE hands the descriptor to the BIO, which closes it when freed at the end of this
    // function.
    const std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new_fd(descriptor, BIO_CLOSE), BIO_free);
    require(output && PEM_write_bio_X509(output.get(), x509()), "write");
}

}  // namespace tovaris::server
