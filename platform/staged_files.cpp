#include "platform/staged_files.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "platform/files.h"
#include "platform/system.h"

namespace velkan {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxLinkDepth = 40;

struct Target {
    fs::path path;                         // With links followed, so that a link stays a link.
    std::optional<fs::perms> permissions;  // Those of the file that is there now, if one is.
};

Target Inspect(const std::string& path) {
    fs::path real = path;
    std::error_code error;
    fs::file_status status = fs::symlink_status(real, error);
    for (int depth = 0; fs::is_symlink(status) && depth < kMaxLinkDepth; ++depth) {
        real = real.parent_path() / fs::read_symlink(real, error);
        status = fs::symlink_status(real, error);
    }
    if (status.type() == fs::file_type::not_found) return {real, std::nullopt};
    if (error) throw FileError(path, error.message());
    if (!fs::is_regular_file(status)) throw FileError(path, "Not a regular file");
    // A rename would replace a write-protected file without asking.
    if (!MayWrite(real)) throw FileError::FromErrno(path);
    return {real, status.permissions()};
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The changes of one commit, undone on destruction unless Finish was reached.
class Transaction {
public:
    explicit Transaction(Durability durability) : durability_(durability) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    ~Transaction() {
        std::error_code ignored;
        for (; !steps_.empty(); steps_.pop_back()) Undo(steps_.back());
        for (const fs::path& folder : madeFolders_) fs::remove(folder, ignored);
    }

    void MakeFolder(const std::string& path) {
        std::error_code ignored;
        if (fs::create_directory(path, ignored)) madeFolders_.emplace_back(path);
    }

    void WriteBeside(const std::string& path, ByteView content) {
        const Target target = Inspect(path);
        // Not derived from the target's name, which may already be as long as a name can be.
        const std::string stem = target.path.parent_path() / (tag_ + std::to_string(steps_.size()));
        Step step{path, target.path, stem + ".new", {}};
        if (target.permissions) step.backup = stem + ".old";

        std::unique_ptr<std::FILE, CloseFile> file(std::fopen(step.fresh.c_str(), "wbx"));
        if (!file) throw FileError::FromErrno(path);
        steps_.push_back(step);
        std::error_code ignored;  // Not every file system has permissions.
        if (target.permissions) fs::permissions(step.fresh, *target.permissions, ignored);

        std::setvbuf(file.get(), nullptr, _IONBF, 0);
        const bool written =
            content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
        if (!written) throw FileError::FromErrno(path);
        if (durability_ == Durability::kFlushed && !FlushToDisk(file.get())) {
            throw FileError::FromErrno(path);
        }
        if (std::fclose(file.release()) != 0) throw FileError::FromErrno(path);
    }

    void Finish() {
        for (Step& step : steps_) PutInPlace(step);
        std::error_code ignored;
        for (const Step& step : steps_) {
            if (step.backedUp) fs::remove(step.backup, ignored);
        }
        steps_.clear();
        madeFolders_.clear();
    }

private:
    struct Step {
        std::string name;  // As the caller knows the file.
        fs::path target;
        fs::path fresh;
        fs::path backup;  // Empty when there is no earlier file.
        bool backedUp = false;
        bool inPlace = false;
    };

    static void PutInPlace(Step& step) {
        std::error_code error;
        if (!step.backup.empty()) {
            // With a second name the target is never absent; without hard links it is, briefly.
            fs::create_hard_link(step.target, step.backup, error);
            if (error) fs::rename(step.target, step.backup, error);
            if (error) throw FileError(step.name, error.message());
            step.backedUp = true;
        }
        fs::rename(step.fresh, step.target, error);
        if (error) throw FileError(step.name, error.message());
        step.inPlace = true;
    }

    static void Undo(const Step& step) {
        std::error_code error;
        if (!step.inPlace) fs::remove(step.fresh, error);
        if (step.backedUp) {
            // Renaming one name of a file to another does nothing, hence the removal. A backup that
            // cannot be put back is the only copy, and stays.
            fs::rename(step.backup, step.target, error);
            if (!error) fs::remove(step.backup, error);
        } else if (step.inPlace) {
            fs::remove(step.target, error);
        }
    }

    Durability durability_;
    std::string tag_ = ".staged-" + std::to_string(std::random_device()()) + '-';
    std::vector<fs::path> madeFolders_;
    std::vector<Step> steps_;
};

}  // namespace

void StagedFiles::Add(std::string path, Bytes content) {
    files_.push_back({std::move(path), std::move(content)});
}

void StagedFiles::AddView(std::string path, ByteView content) {
    files_.push_back({std::move(path), content});
}

void StagedFiles::AddFolder(std::string path) { folders_.push_back(std::move(path)); }

void StagedFiles::Commit(Durability durability) const {
    const InterruptShield shield;
    Transaction transaction(durability);
    for (const std::string& folder : folders_) transaction.MakeFolder(folder);
    for (const File& file : files_) {
        std::visit([&](ByteView bytes) { transaction.WriteBeside(file.path, bytes); },
                   file.content);
    }
    transaction.Finish();
}

void ReplaceFile(const std::string& path, ByteView content) {
    StagedFiles files;
    files.AddView(path, content);
    files.Commit();
}

void CheckWritable(const std::string& path) {
    if (!MayWrite(Inspect(path).path.parent_path() / ".")) throw FileError::FromErrno(path);
}

}  // namespace velkan
