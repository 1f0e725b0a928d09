#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/Owner.h"
#include "platform/net/HttpClient.h"
#include "script/update/UpdateList.h"

namespace qf {

struct UpdateEvent {
    enum class Kind {
        /// A list is being asked for.
        State,
        DownloadStart,
        /// One more file is saved.
        Progress,
        /// A file or the list could not be had, and is asked for again after a pause.
        Waiting,
        /// Every file is saved or given up, and the game can start. Sent once.
        Success,
    };

    Kind kind = Kind::State;
    int done = 0;
    int total = 0;
};

/// Brings the download folder up to the resource version that the area list names. It runs once.
///
/// It may be killed at any moment: a file is replaced whole or not at all, the local list never names a file
/// before it is saved, and the version is stored last, so the next start finishes the work.
///
/// What fails for a reason that may pass is tried again, after a pause that grows from 1 s to a minute, and
/// is logged once. A file that can never be had or saved is given up for this run, and the version is not
/// stored, so that the next start tries it again.
class Updater : public Owner {
public:
    using Handler = Callback<void(const UpdateEvent&)>;

    /// A file longer than `mostFileBytes` is given up.
    explicit Updater(std::size_t mostFileBytes = HttpClient::kMostBodyBytes)
        : mostFileBytes_(mostFileBytes) {}

    /// Both need `RESOURCE` of the settings.
    void update(Handler handler);
    void updateSecond(Handler handler);

private:
    struct Record {
        std::string path;
        std::string digest;
        /// Attempts that failed for a reason that may pass.
        int failures = 0;
    };

    void fetchList();
    void onListEvent(const HttpEvent& event);
    void compare(const UpdateList& remote);
    /// False when the download folder has no list yet, so that the packaged one stands in.
    bool readLocalList();
    void queuePackagedFiles();

    void copyBlock();
    /// The seconds to wait before the next copy.
    double copy(Record record);

    void startDownloads();
    /// One step of a download chain: take the next record, or end.
    void takeNext();
    void download(const Record& record);
    void onFileEvent(Record record, const HttpEvent& event);
    /// Puts the record back once its pause is over, and goes on with the others meanwhile.
    void putOff(Record record, std::string_view reason);
    void requeue(Record record);

    std::error_code save(const Record& record, std::string_view bytes);
    /// Removes a file of an earlier version that stands where the path needs a folder. False when none does.
    bool clearTheWay(std::string_view path);
    void giveUp(const Record& record, std::string_view reason);
    void writeListIfOver(int unlistedFiles);
    void finish();
    void send(UpdateEvent::Kind kind) const;

    Handler handler_;
    std::size_t mostFileBytes_;
    bool secondPack_ = false;
    std::string version_;
    std::string downloadBase_;
    std::filesystem::path packagedRoot_;

    UpdateList local_;
    std::deque<Record> copyQueue_;
    std::deque<Record> downloadQueue_;
    int total_ = 0;
    int done_ = 0;
    int errors_ = 0;
    int savedSinceWrite_ = 0;
    int listFailures_ = 0;
    /// Download chains that are running.
    int chains_ = 0;
    bool ended_ = false;
};

/// What the area list asks of this installation.
enum class UpdateNeed { None, NewApp, MainPack, SecondPack };

/// Compares the versions in the settings and the preferences. On a first start it also stores the packaged
/// resource version as the installed one.
[[nodiscard]] UpdateNeed findUpdateNeed();

}  // namespace qf
