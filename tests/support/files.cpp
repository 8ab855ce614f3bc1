/*
 * Builds the files that the tests feed to the program, reads back what it wrote, and changes the
 * process's rights and limits for a while. Records are 128 bytes long and begin with a text field,
 * a two-byte length followed by the characters. The classes undo their change in the destructor,
 * so a test ends it by leaving the scope.
 */
#include "tests/support/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace zulvara {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

// Reads errno, so nothing that could change it may come between the failing call and this one.
void Require(bool succeeded, const char* what) {
    if (!succeeded) {
        throw std::system_error{errno, std::generic_category(), what};
    }
}

std::string TextField(const std::string& text) {
    // The length is stored low byte first and the high byte is fixed at 0, which limits texts to
    // 255 bytes.
    return std::string{static_cast<char>(text.size()), '\0'} + text;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "Моя игра XXXXXX";
    // Replaces the six X in the string itself, so the name is final only after this call.
    Require(mkdtemp(name.data()) != nullptr, "mkdtemp");
    path_ = name;
    // mkdtemp gives access to the owner alone. Others need to get in as well, because
    // WithoutRootRights turns the process into another user.
    fs::permissions(path_, fs::perms{0755});
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

WithoutRootRights::WithoutRootRights() : user_(geteuid()) {
    // Does nothing for an ordinary user. For root only the effective id changes, which lets the
    // destructor switch back.
    Require(user_ != 0 || seteuid(Nobody) == 0, "seteuid");
}

WithoutRootRights::~WithoutRootRights() {
    if (seteuid(user_) != 0) {
        // Continuing under the wrong user would distort every later test.
        std::abort();
    }
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    Require(getrlimit(RLIMIT_FSIZE, &before_) == 0, "getrlimit");
    // Lowers only the soft limit. The hard one stays, so the destructor can raise the limit again
    // without special rights.
    const rlimit limit{bytes, before_.rlim_max};
    Require(setrlimit(RLIMIT_FSIZE, &limit) == 0, "setrlimit");
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

std::string ReadFile(const fs::path& path) {
    const std::ifstream file{path, std::ios::binary};
    Require(file.is_open(), path.c_str());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file{path, std::ios::binary};
    // Without the flush, a write error might show up only when the file closes, after the check.
    file << bytes << std::flush;
    Require(file.good(), path.c_str());
}

void WriteProtect(const fs::path& path) {
    fs::permissions(path, fs::perms{0555});
}

std::string KeyRecords(const std::vector<std::string>& texts) {
    std::string bytes;
    for (const std::string& text : texts) {
        // Two length bytes, the text and the padding make 128. A text longer than 126 bytes would
        // make the unsigned subtraction wrap round.
        bytes += TextField(text) + std::string(126 - text.size(), '\0');
    }
    return bytes;
}

std::vector<std::string> StoredKeys(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    std::vector<std::string> keys;
    for (std::size_t start = 0; start < bytes.size(); start += 128) {
        // Skips the length field and takes the 18 characters of a key without looking at the
        // stored length.
        keys.push_back(bytes.substr(start + 2, 18));
    }
    return keys;
}

std::string TableRecord(const std::string& name, std::int32_t points) {
    std::string bytes = TextField(name);
    for (const int shift : {0, 8, 16, 24}) {
        // The lowest byte comes first, so -7 is stored as F9 FF FF FF.
        bytes += static_cast<char>(points >> shift);
    }
    // The filler is not zero, so a reader that goes past the points picks up visible characters.
    bytes.resize(128, '#');
    return bytes;
}

std::string Noise(std::size_t size, unsigned seed) {
    // The standard fixes the output of mt19937, so a seed gives the same bytes everywhere.
    std::mt19937 random{seed};
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

}  // namespace zulvara
