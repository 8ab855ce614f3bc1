#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

#include "common/program_folder.h"

namespace zulvara {

/// A program folder of the test's own, with blanks and Cyrillic letters in its name; it goes with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }
    ProgramFolder AsProgramFolder() const { return ProgramFolder{path_ / "zulvara"}; }
    std::filesystem::path CodeDat() const { return path_ / "code.dat"; }
    std::filesystem::path RecordDat() const { return path_ / "record.dat"; }

private:
    std::filesystem::path path_;
};

/// While it lives, permission bits bind the test even when root runs it.
class WithoutRootRights {
public:
    WithoutRootRights();
    ~WithoutRootRights();

private:
    uid_t user_;
};

/// While it lives no file grows beyond the given size, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit before_{};
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
void WriteProtect(const std::filesystem::path& path);

/// The bytes of a code.dat that holds these texts.
std::string KeyRecords(const std::vector<std::string>& texts);

/// The 18 characters of each record of a code.dat.
std::vector<std::string> StoredKeys(const std::filesystem::path& path);

/// The bytes of one record of record.dat, with rubbish behind its fields.
std::string TableRecord(const std::string& name, std::int32_t points);

/// The same random bytes for the same seed.
std::string Noise(std::size_t size, unsigned seed);

}  // namespace zulvara
