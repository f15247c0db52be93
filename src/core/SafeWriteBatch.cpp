#include "core/SafeWriter.h"

#include "core/SafeWriterInternals.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// ---- the batch ------------------------------------------------------------------------------------

struct SafeWriteBatch::Member {
    std::unique_ptr<SafeFileWriter> writer;
    WriteResult result;
    bool staged = false;   // a temporary file waits for the rename
};

SafeWriteBatch::SafeWriteBatch() = default;

SafeWriteBatch::~SafeWriteBatch()
{
    qDeleteAll(members_);
}

bool SafeWriteBatch::Add(const QString& path, QByteArrayView bytes, const WriteOptions& options)
{
    using namespace SafeWriting;
    auto* member = new Member;
    members_.push_back(member);
    // Each folder's leftovers are looked for once in a batch.
    const OneSweepPerFolder oncePerFolder(&sweptFolders_);
    member->writer = std::make_unique<SafeFileWriter>(path, options);
    SafeFileWriter& writer = *member->writer;
    bool ok = writer.Open();
    if (ok && writer.InPlace())
        ok = writer.commitInPlace(bytes);
    else if (ok)
        ok = writer.writeWhole(bytes) && (member->staged = writer.finishUnsynced());
    member->result = writer.Result();
    last_ = member->result;
    if (!member->staged)
        member->writer.reset();
    return ok;
}

QString SafeWriteBatch::StagedFile(qsizetype index) const
{
    if (index < 0 || index >= members_.size() || !members_[index]->staged)
        return {};
    return QFile::decodeName(members_[index]->writer->d_->temporary);
}

namespace {

// Old files replaced by a batch and not yet let go.
std::atomic<int> releasing{0};

// The file a rename is about to replace, held open so that the system frees
// its blocks when the worker below lets it go rather than within the rename
// (on a disk that discards freed blocks at once, that is most of a rename's
// time). Only while descriptors are to spare: -1 otherwise.
int holdReplacedFile(const QByteArray& target, int spare)
{
    const int fd = ::open(target.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= spare && fd >= 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Half of the descriptors the process may hold: the rest stay for everything else.
int spareDescriptors()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    return int(std::min<rlim_t>(limit.rlim_cur, 1 << 16) / 2);
}

// Lets the held files go on a thread of their own: the files are already in
// place, synced and named; only the old blocks remain to be freed.
void releaseLater(std::vector<int> held)
{
    if (held.empty())
        return;
    ++releasing;
    std::thread([held = std::move(held)] {
        for (int fd : held)
            ::close(fd);
        if (--releasing == 0)
            releasing.notify_all();
    }).detach();
}

} // namespace

void WaitForReleasedFiles()
{
    for (int busy = releasing.load(); busy != 0; busy = releasing.load())
        releasing.wait(busy);
}

QList<WriteResult> SafeWriteBatch::Commit()
{
    using namespace SafeWriting;
    // The folders of the staged files, each looked at once.
    struct Folder {
        QByteArray path;
        dev_t device = 0;
        int error = 0;       // the folder cannot be reached, or its disk's sync failed
        int fd = -1;         // opened before the renames, synced after them
        bool renamed = false;
    };
    std::vector<Folder> folders;
    std::vector<qsizetype> folderOfMember(size_t(members_.size()), -1);
    for (qsizetype i = 0; i < members_.size(); ++i) {
        if (!members_[i]->staged)
            continue;
        const QByteArray folder = folderOf(members_[i]->writer->d_->temporary);
        auto found = std::find_if(folders.begin(), folders.end(), [&](const Folder& f) { return f.path == folder; });
        if (found == folders.end()) {
            Folder entry;
            entry.path = folder;
            struct stat info {};
            if (::stat(folder.constData(), &info) != 0)
                entry.error = errno;
            else
                entry.device = info.st_dev;
            folders.push_back(entry);
            found = folders.end() - 1;
        }
        folderOfMember[size_t(i)] = found - folders.begin();
    }

    // One sync per disk holding a staged file.
    struct Disk {
        dev_t device;
        int error;
    };
    std::vector<Disk> disks;
    for (qsizetype i = 0; i < members_.size(); ++i) {
        if (!members_[i]->staged)
            continue;
        const Folder& folder = folders[size_t(folderOfMember[size_t(i)])];
        if (folder.error)
            continue;
        if (std::any_of(disks.begin(), disks.end(), [&](const Disk& disk) { return disk.device == folder.device; }))
            continue;
        PlanTarget planTarget(members_[i]->writer->d_->target);
        int error = planned(WriteFaults::Step::Sync);
        if (!error) {
            const int fd = ::open(folder.path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0 || ::syncfs(fd) != 0)
                error = errno;
            if (fd >= 0)
                ::close(fd);
        }
        disks.push_back({folder.device, error});
    }
    for (Folder& folder : folders) {
        for (const Disk& disk : disks)
            if (!folder.error && disk.device == folder.device)
                folder.error = disk.error;
        // Opened now, so that syncing the folder after the renames needs no
        // descriptor that the held files might have taken.
        if (!folder.error)
            folder.fd = ::open(folder.path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }

    const int spare = spareDescriptors();
    std::vector<int> held;
    QList<QByteArray> replaced;
    for (qsizetype i = 0; i < members_.size(); ++i) {
        Member* member = members_[i];
        if (!member->staged)
            continue;
        SafeFileWriter& writer = *member->writer;
        Folder& folder = folders[size_t(folderOfMember[size_t(i)])];
        if (folder.error) {
            writer.Cancel();
            member->result.problem = problemFor(folder.error);
            member->result.systemError = folder.error;
            member->result.stamp = {};
        } else {
            const int old = holdReplacedFile(writer.d_->target, spare);
            if (writer.replaceTarget(false)) {
                folder.renamed = true;
                replaced.push_back(writer.d_->target);
                if (old >= 0)
                    held.push_back(old);
            } else {
                if (old >= 0)
                    ::close(old);
                member->result = writer.Result();
            }
        }
        member->staged = false;
    }
    for (Folder& folder : folders) {
        if (folder.renamed && folder.fd >= 0 && !planned(WriteFaults::Step::Sync))
            ::fsync(folder.fd);
        if (folder.fd >= 0)
            ::close(folder.fd);
    }
    releaseLater(std::move(held));
    // Saved again: the copies earlier saves of these files left go.
    removeSafetyCopiesOf(replaced);

    QList<WriteResult> results;
    for (Member* member : members_)
        results.push_back(member->result);
    qDeleteAll(members_);
    members_.clear();
    return results;
}
