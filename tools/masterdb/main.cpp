// Writes the master database that ships in the install folder. The game only needs it to open.
#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tovaris-masterdb FILE\n", stderr);
        return 2;
    }
    std::remove(argv[1]);
    sqlite3* master = nullptr;
    const bool written =
        sqlite3_open(argv[1], &master) == SQLITE_OK &&
        sqlite3_exec(master, "PRAGMA user_version = 1", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!written) std::fprintf(stderr, "%s: %s\n", argv[1], sqlite3_errmsg(master));
    sqlite3_close(master);
    return written ? 0 : 1;
}
