/*
 * Brings the download folder to the version that RESOURCE names. It fetches that version's list,
 * queues the files whose digest differs from the local list, and downloads them in up to five
 * chains that run side by side. On Android, a first start copies the packaged files into the
 * folder before that. Each queued file counts as done once, when saved or given up, and the chains
 * end the run when `done_` reaches `total_`. Success is reported even after errors, but the new
 * version is then not stored, so the next start tries again.
 */
#include "script/update/Updater.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/device/Device.h"
#include "platform/storage/DiskFile.h"
#include "platform/storage/Files.h"
#include "platform/storage/Md5.h"
#include "platform/storage/Preferences.h"
#include "script/base/util/StringUtil.h"
#include "script/settings/PackageDefine.h"

namespace qf {
namespace {

constexpr std::string_view kMainList = "md5.txt";
constexpr std::string_view kSecondList = "md51.txt";
constexpr std::string_view kSecondPackWanted = "1";
constexpr std::string_view kSecondPackFetched = "2";

constexpr double kListTimeout = 100;
constexpr double kFileTimeout = 120;
constexpr double kStartDelay = 1.0 / 30;
constexpr double kFirstChainDelay = 1;
constexpr double kStepDelay = 1.0 / 60;
constexpr double kSuccessDelay = 0.5;
constexpr double kFirstPause = 1;
constexpr double kLongestPause = 64;

constexpr int kChains = 5;
constexpr std::size_t kCopyBlock = 100;
/// The local list is written again when more files than this are not in it yet.
constexpr int kUnlistedCopies = 10;
constexpr int kUnlistedDownloads = 100;

std::string inDownloadFolder(std::string_view path) {
    return fmt::format("{}{}", DOWNLOAD_PATH, path);
}

std::string encodeSegments(std::string_view path) {
    // Brings back the slashes that the encoding changed: "a b/c.png" becomes "a%20b%2Fc.png" and
    // then "a%20b/c.png".
    return StringUtil::replaceAll(percentEncode(path), "%2F", "/");
}

bool hasDigest(std::string_view bytes, std::string_view digest) {
    return std::ranges::equal(md5Hex(bytes), digest, {}, {}, [](unsigned char c) { return std::tolower(c); });
}

/// Doubles with each failure.
double pauseAfter(int failures) {
    // Gives 1, 2, 4 and so on up to 64 seconds at the seventh failure, and 64 from then on.
    // Callers count the failure first, so `failures` is at least 1.
    return std::min(std::ldexp(kFirstPause, std::min(failures, 8) - 1), kLongestPause);
}

/// Failures that the same attempt would meet again.
bool isLasting(std::error_code error) {
    using enum std::errc;
    // A full disk is not among these, so such a save is tried again later.
    return std::ranges::any_of(std::array{is_a_directory, not_a_directory, filename_too_long,
                                          read_only_file_system, permission_denied, operation_not_permitted},
                               [&](std::errc lasting) { return error == lasting; });
}

template <class Item>
Item takeFirst(std::deque<Item>& queue) {
    // The queue must not be empty; both callers check that first.
    auto first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

void Updater::update(Handler handler) {
    const auto& resources = l_packageDefine->RESOURCE.value();
    handler_ = std::move(handler);
    version_ = resources.attribute("resversion");
    downloadBase_ = fmt::format("{}/{}/", resources.innerText(), version_);
    fetchList();
}

void Updater::updateSecond(Handler handler) {
    // Must be set before update(), which goes on to fetchList, where it picks the list.
    secondPack_ = true;
    update(std::move(handler));
}

void Updater::fetchList() {
    send(UpdateEvent::Kind::State);
    l_http->get(downloadBase_ + std::string(secondPack_ ? kSecondList : kMainList),
                {this, &Updater::onListEvent}, kListTimeout);
}

void Updater::onListEvent(const HttpEvent& event) {
    if (event.progress()) return;
    // A list that is too large would be so again, so it goes on to the comparison instead of being
    // retried.
    if (!event.ok() && !event.tooLarge) {
        if (listFailures_++ == 0) {
            log::warning("cannot fetch the update list yet: {}",
                         event.failed() ? event.error : fmt::format("status {}", event.status));
        }
        send(UpdateEvent::Kind::Waiting);
        l_scheduler->after(pauseAfter(listFailures_), {this, &Updater::fetchList});
        return;
    }

    const bool hadLocalList = readLocalList();
    // A list too long to be read counts as one that names no file.
    compare(event.tooLarge ? UpdateList{} : UpdateList::parse(event.body));
    if (!hadLocalList && l_device->platform() == Platform::Android) {
        // Must follow compare(), which needs the packaged digests that this moves out of `local_`.
        queuePackagedFiles();
        send(UpdateEvent::Kind::DownloadStart);
        l_scheduler->after(kStartDelay, {this, &Updater::copyBlock});
    } else {
        if (!downloadQueue_.empty()) send(UpdateEvent::Kind::DownloadStart);
        l_scheduler->after(kStartDelay, {this, &Updater::startDownloads});
    }
}

// Tells whether the download folder has a list of its own. It returns false even when the packaged
// list has filled `local_`. Both packs share this one list.
bool Updater::readLocalList() {
    l_files->createDirectories(DOWNLOAD_PATH);
    if (const auto text = l_files->readWritable(inDownloadFolder(kMainList))) {
        local_ = UpdateList::parse(*text);
        return true;
    }
    if (const auto packaged = l_files->find(kMainList)) {
        packagedRoot_ = packaged->parent_path();
        local_ = UpdateList::parse(disk::read(*packaged).value_or(""));
    }
    return false;
}

void Updater::compare(const UpdateList& remote) {
    for (const auto& [path, digest] : remote.digests) {
        const auto held = local_.digests.find(path);
        const bool current = held != local_.digests.end() && !held->second.empty() && held->second == digest;
        if (!current) downloadQueue_.push_back({path, digest});
    }
    // Refused records count as done and as errors at once. With 1 refused and 5 queued, the run
    // starts at 1 of 6 and cannot store the version.
    done_ = errors_ = remote.refused;
    total_ = done_ + static_cast<int>(downloadQueue_.size());
    if (remote.refused > 0) log::warning("the update list has {} unsafe paths", remote.refused);
    if (remote.digests.empty()) {
        // An error page or an empty body must not pass for "nothing has changed".
        log::warning("the update list names no file");
        // Not counted in `done_` or `total_`; it only keeps finish() from storing the version.
        ++errors_;
    }
}

void Updater::queuePackagedFiles() {
    // Nothing has been copied yet, so the local list starts empty and save() enters each file as
    // it lands. A run cut short then lists only files that are really there.
    const auto packaged = std::exchange(local_, {});
    for (const auto& [path, digest] : packaged.digests)
        copyQueue_.push_back({path, digest});
    total_ += static_cast<int>(copyQueue_.size()) + packaged.refused;
    done_ += packaged.refused;
    errors_ += packaged.refused;
}

void Updater::copyBlock() {
    while (!copyQueue_.empty()) {
        const double pause = copy(takeFirst(copyQueue_));
        // Returns to the scheduler between blocks so that the screen can be drawn. With 250 files
        // and no failure, it stops at 200, 100 and 0 left, and the last call finds the queue empty
        // and moves on.
        if (pause > 0 || copyQueue_.size() % kCopyBlock == 0) {
            l_scheduler->after(std::max(pause, kStepDelay), {this, &Updater::copyBlock});
            return;
        }
    }
    writeListIfOver(kUnlistedCopies);
    startDownloads();
}

// Returns the seconds to wait before the next copy, or 0 when the file was saved or given up. A
// file that may succeed later goes to the back of the queue.
double Updater::copy(Record record) {
    const auto bytes = disk::read(packagedRoot_ / record.path);
    // Either is left out of the local list, so the next start downloads it.
    if (!bytes) {
        giveUp(record, "not in the package");
        return 0;
    }
    const auto error = save(record, *bytes);
    if (!error) return 0;
    if (isLasting(error)) {
        giveUp(record, error.message());
        return 0;
    }
    if (record.failures++ == 0) log::error("saveError{}: {}", record.path, error.message());
    send(UpdateEvent::Kind::Waiting);
    copyQueue_.push_back(record);
    return pauseAfter(record.failures);
}

void Updater::startDownloads() {
    if (total_ <= 0) return finish();
    // `total_` includes copied files, so there may be more chains than downloads; the spare ones
    // end at their first takeNext().
    chains_ = std::min(kChains, total_);
    for (int chain = 1; chain <= chains_; ++chain) {
        l_scheduler->after(kFirstChainDelay + chain * kStepDelay, {this, &Updater::takeNext});
    }
}

// One step of a chain: it starts the next download, or ends the chain when the queue is empty.
// Files still under way elsewhere keep `done_` below `total_`, so the chain that settles the last
// one ends the run.
void Updater::takeNext() {
    if (!downloadQueue_.empty()) {
        l_scheduler->after(kStepDelay,
                           {this, [this, record = takeFirst(downloadQueue_)] { download(record); }});
        return;
    }
    --chains_;
    // After a start that only copied files, several chains arrive here with everything done;
    // `ended_` lets just the first schedule finish().
    if (done_ >= total_ && !std::exchange(ended_, true)) {
        l_scheduler->after(kSuccessDelay, {this, &Updater::finish});
    }
}

void Updater::download(const Record& record) {
    l_http->get(downloadBase_ + encodeSegments(record.path),
                {this, [this, record](const HttpEvent& event) { onFileEvent(record, event); }}, kFileTimeout,
                mostFileBytes_);
}

void Updater::onFileEvent(Record record, const HttpEvent& event) {
    if (event.progress()) return;
    if (event.tooLarge) {
        giveUp(record, "it is too long");
    } else if (event.completed() && event.status >= kHttpFirstError) {
        giveUp(record, fmt::format("status {}", event.status));
    } else if (!event.ok()) {
        return putOff(std::move(record),
                      event.failed() ? event.error : fmt::format("status {}", event.status));
    } else if (!hasDigest(event.body, record.digest)) {
        giveUp(record, "wrong digest");
    } else if (const auto error = save(record, event.body); !error) {
        writeListIfOver(kUnlistedDownloads);
    } else if (isLasting(error)) {
        giveUp(record, error.message());
    } else {
        return putOff(std::move(record), error.message());
    }
    // Reached only when the file is settled. putOff() continues the chain itself, so its branches
    // return; doing both would split one chain into two.
    takeNext();
}

void Updater::putOff(Record record, std::string_view reason) {
    if (record.failures++ == 0) log::warning("cannot update {} yet: {}", record.path, reason);
    send(UpdateEvent::Kind::Waiting);
    const double pause = pauseAfter(record.failures);
    l_scheduler->after(pause, {this, [this, record = std::move(record)] { requeue(record); }});
    // The chain goes on with other files during the pause. It may end meanwhile, but the run
    // cannot, since this file is not counted as done.
    l_scheduler->after(kStepDelay, {this, &Updater::takeNext});
}

void Updater::requeue(Record record) {
    downloadQueue_.push_back(std::move(record));
    // With all five chains running, one of them will take the record; otherwise a new chain is
    // started for it.
    if (chains_ >= kChains) return;
    ++chains_;
    takeNext();
}

std::error_code Updater::save(const Record& record, std::string_view bytes) {
    const std::string target = inDownloadFolder(record.path);
    auto error = l_files->save(target, bytes);
    // A file may lie where this path needs a folder. It is removed and the save tried once more.
    if (error == std::errc::not_a_directory && clearTheWay(record.path)) error = l_files->save(target, bytes);
    if (error) return error;
    local_.digests[record.path] = record.digest;
    ++savedSinceWrite_;
    ++done_;
    send(UpdateEvent::Kind::Progress);
    return {};
}

bool Updater::clearTheWay(std::string_view path) {
    // For "a/b/c.png" this looks at "a" and then "a/b", and removes the first that is a file. Its
    // entry leaves the local list too, which would otherwise vouch for a missing file.
    for (std::size_t slash = path.find('/'); slash != std::string_view::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder{path.substr(0, slash)};
        if (!l_files->holdsFile(inDownloadFolder(folder))) continue;
        log::warning("the update removes {}, since a folder takes its place", folder);
        local_.digests.erase(folder);
        return l_files->remove(inDownloadFolder(folder));
    }
    return false;
}

// Leaves the local list alone: an older digest there still differs from the new one, so the next
// comparison queues the file again.
void Updater::giveUp(const Record& record, std::string_view reason) {
    log::warning("cannot update {}: {}", record.path, reason);
    ++done_;
    ++errors_;
}

void Updater::writeListIfOver(int unlistedFiles) {
    // The count is reset only after a successful write, so a failed one is repeated at a later
    // call. A limit of 0 writes if even one file is unlisted.
    if (savedSinceWrite_ > unlistedFiles && l_files->write(inDownloadFolder(kMainList), local_.text())) {
        savedSinceWrite_ = 0;
    }
}

void Updater::finish() {
    writeListIfOver(0);
    if (errors_ == 0) {
        // An empty version is not stored, since findUpdateNeed takes that for a first start.
        if (!version_.empty()) l_preferences->setString(kResVersionKey, version_);
        if (secondPack_) l_preferences->setString(kSecondResKey, kSecondPackFetched);
        l_preferences->flush();
    } else {
        log::error("error load file ");
    }
    send(UpdateEvent::Kind::Success);
}

void Updater::send(UpdateEvent::Kind kind) const {
    handler_({.kind = kind, .done = done_, .total = total_});
}

// Tests in order of weight: a different app version comes before resources, and the second pack is
// considered only when the main one is current.
UpdateNeed findUpdateNeed() {
    const auto& settings = *l_packageDefine;
    if (!settings.IS_DOWNLOAD_PACKAGE || !settings.RESOURCE) return UpdateNeed::None;
    if (settings.AppVersion != settings.RESOURCE->attribute("appversion")) return UpdateNeed::NewApp;
    // A first start counts as having the version the app came with: with "5" built in and "7" on
    // the server, "5" is stored and the main pack is wanted.
    if (l_preferences->getString(kResVersionKey).empty()) {
        l_preferences->setString(kResVersionKey, settings.CurrentResVersion);
        l_preferences->flush();
    }
    if (l_preferences->getString(kResVersionKey) != settings.RESOURCE->attribute("resversion")) {
        return UpdateNeed::MainPack;
    }
    return l_preferences->getString(kSecondResKey) == kSecondPackWanted ? UpdateNeed::SecondPack
                                                                        : UpdateNeed::None;
}

}  // namespace qf
