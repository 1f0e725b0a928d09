/*
 * Sends the account requests and sorts their answers. Requests with an answer to read go through
 * send, which turns the HTTP event into an AccountAnswer; sendLogin adds the overlay and toast
 * handling for logins, and login picks the variant for the channel. A quick start runs through
 * tryName, which checks a name, registers it, and calls itself with a new name after a refusal.
 * Callbacks copy what they need, since they run after the calling method has returned.
 */
#include "script/quillfen/login/model/LoginModel.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/net/HttpClient.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/quillfen/home/model/LoadingView.h"
#include "script/quillfen/login/model/RandomNames.h"
#include "script/quillfen/login/model/SavedAccounts.h"
#include "script/settings/PackageDefine.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr std::size_t k360Parts = 3;

/// Refused quick starts: the first few names are tried at once, then the pause doubles up to its longest.
constexpr int kRefusalsWithoutPause = 3;
constexpr double kFirstPause = 0.5;
constexpr double kLongestPause = 8;
constexpr double kQuickStartSeconds = 60;

// Refusals 1 to 3 give no pause, 4 gives 0.5 seconds, 5 gives 1, 6 gives 2, 7 gives 4, and from 8
// on it stays at 8. The inner limit keeps the exponent small however high the count climbs.
double pauseAfter(int refusals) {
    if (refusals <= kRefusalsWithoutPause) return 0;
    return std::min(std::ldexp(kFirstPause, std::min(refusals - kRefusalsWithoutPause, 8) - 1),
                    kLongestPause);
}

std::string addressOf(std::string_view urlTemplate, UrlValues values) {
    // These two are set here for every request, so a caller need not supply them and cannot
    // override them. The time is taken when the address is built, so each retry carries a fresh
    // one.
    values["channelid"] = l_packageDefine->g_channelid;
    values["currenttime"] = currentTimeText();
    return fillUrl(urlTemplate, values);
}

UrlValues loginValues(const std::string& userName, const std::string& password, int loginType) {
    // The account is noted before the server has answered, so a refused login leaves its values on
    // the role store as well.
    noteAccount(userName, password, loginType);
    return {{"username", userName}, {"password", password}, {"logintype", std::to_string(loginType)}};
}

void note360Account(std::string_view infoFor360) {
    auto parts = StringUtil::split(infoFor360, ',');
    // A short or empty text leaves the missing parts empty, so the three reads below stay in
    // range.
    parts.resize(k360Parts);
    RoleAccount& account = l_profile->role->account;
    account.login360Id = parts[0];
    account.login360Name = parts[1];
    account.login360Avatar = parts[2];
}

void showRefusal(const AccountAnswer& answer) {
    l_QvTipsLabel->alert(answer.info, SHOWTYPE::DOWN);
}

}  // namespace

void noteAccount(const std::string& userName, const std::string& password, int loginType) {
    RoleAccount& account = l_profile->role->account;
    account.userName = userName;
    account.password = password;
    account.logintype = std::to_string(loginType);
}

void LoginModel::login(const std::string& userName, const std::string& password, int loginType,
                       const Listener& listener) {
    // The channel decides before the caller's login type does: on a Tencent channel that type is
    // dropped and QQLogin sets its own.
    if (l_packageDefine->isTencentChannel()) return QQLogin(userName, password, listener);
    if (l_packageDefine->g_channelid == Channel::kQihoo360)
        return login360(userName, password, loginType, listener);
    sendLogin(l_packageDefine->LoginUrl(), loginValues(userName, password, loginType), listener);
}

void LoginModel::QQLogin(const std::string& userName, const std::string& token, const Listener& listener) {
    const bool weChat = l_packageDefine->g_channelid == Channel::kWeChat;
    TencentToken parts{token};
    // On WeChat the JSON still has the pay_token key, but with an empty value.
    if (weChat) parts.pay_token.clear();

    // Only the openkey goes out as the password, and it is also what gets noted for the push
    // binding. The whole token travels in params.
    UrlValues values = loginValues(userName, parts.openkey, weChat ? LoginType::kWeChat : LoginType::kQq);
    values["params"] = parts.toJson();
    const std::string url =
        l_packageDefine->LoginUrl(weChat ? "user/clientloginwx.go" : "user/clientloginqq.go");
    // The JSON is put in through a placeholder rather than appended directly, so that fillUrl
    // encodes it like the other values.
    sendLogin(url + "&extraParams={params}", std::move(values), listener);
}

void LoginModel::login360(const std::string& userName, const std::string& token, int loginType,
                          const Listener& listener) {
    // The 360 details are stored before the listener runs, so whatever it opens can already read
    // them. A refusal never gets here, because sendLogin shows it and stops.
    const auto onAccepted = [listener](const AccountAnswer& answer) {
        note360Account(answer.infoFor360);
        listener(answer);
    };
    sendLogin(l_packageDefine->LoginUrl("user/clientlogin360.go"), loginValues(userName, token, loginType),
              {this, onAccepted});
}

void LoginModel::sendLogin(const std::string& urlTemplate, UrlValues values, const Listener& listener) {
    const auto onAnswer = [listener](const AccountAnswer& answer) {
        l_loadingView->removeLoading();
        answer.result ? listener(answer) : showRefusal(answer);
    };
    send(urlTemplate, std::move(values), {this, onAnswer});
}

void LoginModel::checkUserName(const std::string& userName, const Listener& listener) {
    send(l_packageDefine->verifyURL(), {{"username", userName}}, listener);
}

void LoginModel::register_(const std::string& userName, const std::string& password,
                           const Listener& listener) {
    // On success the server's info is replaced by the name and password that were sent; on a
    // refusal it is kept, as it holds the message for the player.
    const auto onAnswer = [listener, info = userName + ',' + password](AccountAnswer answer) {
        if (answer.result) answer.info = info;
        listener(answer);
    };
    send(l_packageDefine->registerURL(), {{"username", userName}, {"password", password}}, {this, onAnswer});
}

void LoginModel::createUser(const std::string& userName, const Listener& listener) {
    // The start time is set once here and handed on unchanged by every retry, so the time limit
    // covers the whole run and not a single name.
    tryName(userName, listener, {.since = l_scheduler->now()});
}

void LoginModel::tryName(const std::string& userName, const Listener& listener, QuickStart attempt) {
    // Serves a refusal of the check and of the registration alike. Only a readable refusal within
    // the 60 seconds leads to another name; an unreadable answer ends the run at once, since a
    // different name would not help.
    const auto onRefused = [this, listener, attempt](const AccountAnswer& answer) {
        const bool late = l_scheduler->now() - attempt.since >= kQuickStartSeconds;
        if (!answer.unreadable && !late) {
            const QuickStart again{.refusals = attempt.refusals + 1, .since = attempt.since};
            const double pause = pauseAfter(again.refusals);
            const auto next = [this, listener, again] { tryName(createUserName(), listener, again); };
            if (pause > 0) return void(l_scheduler->after(pause, {this, next}));
            return next();
        }
        if (late) log::warning("quick start gives up after {} refused names", attempt.refusals + 1);
        l_loadingView->removeLoading();
        // Reading an empty body yields the network error, which is shown when time has run out in
        // place of the last refusal.
        showRefusal(late ? readAccountAnswer({}) : answer);
    };
    const auto onRegistered = [listener, onRefused](const AccountAnswer& answer) {
        answer.result ? listener(answer) : onRefused(answer);
    };
    const auto onChecked = [this, userName, onRegistered, onRefused](const AccountAnswer& answer) {
        // The password is made only after the name has been found free, so each registration gets
        // its own.
        answer.result ? register_(userName, crateUserPwd(), {this, onRegistered}) : onRefused(answer);
    };
    checkUserName(userName, {this, onChecked});
}

void LoginModel::bindPushClientID(const std::string& clientId, const std::string& deviceToken) {
    // Each value falls back by itself to the last saved account when nothing has been noted in
    // this run. A saved type of 0 means none, and is sent as an empty text.
    const RoleAccount& current = l_profile->role->account;
    const SavedAccount saved = lastAccount();
    const std::string savedType = saved.loginType == 0 ? "" : std::to_string(saved.loginType);
    const std::string url = l_packageDefine->bindPushClientIdUrl();
    const UrlValues values{{"username", current.userName.value_or(saved.name)},
                           {"password", current.password.value_or(saved.info)},
                           {"logintype", current.logintype.value_or(savedType)},
                           {"clientid", clientId},
                           {"devicetoken", deviceToken}};
    // The device token joins the address only when there is one, and the empty callback ignores
    // the outcome.
    l_http->get(addressOf(deviceToken.empty() ? url : url + "&devicetoken={devicetoken}", values),
                {this, [] {}}, HttpClient::kDefaultTimeout, kMostAnswerBytes);
}

void LoginModel::send(const std::string& urlTemplate, UrlValues values, const Listener& listener) {
    const auto onEvent = [listener](const HttpEvent& event) {
        // A completed request always reaches the listener, even with a body that makes no sense.
        // An overlong answer is passed on as unreadable, which also stops a quick start. A failed
        // request takes down the overlay without calling the listener, and other events are passed
        // over.
        if (event.completed()) return listener(readAccountAnswer(event.body));
        if (event.tooLarge) {
            log::warning("the account server's answer is too long");
            return listener(readAccountAnswer({}));
        }
        if (!event.failed()) return;
        log::warning("no answer from the account server: {}", event.error);
        l_loadingView->removeLoading();
    };
    l_http->get(addressOf(urlTemplate, std::move(values)), {this, onEvent}, HttpClient::kDefaultTimeout,
                kMostAnswerBytes);
}

}  // namespace qf
