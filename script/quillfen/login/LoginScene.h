#pragma once

#include "platform/net/HttpClient.h"
#include "script/framework/BaseScene.h"

namespace qf {

/// The title screen, on which the account screens open. Building it fetches the operator's notice.
class LoginScene final : public BaseScene {
public:
    LoginScene();

private:
    void onEnter() override;

    void requestNotice();
    void onNoticeEvent(const HttpEvent& event);

    HttpRequest noticeRequest_;
    int progressEvents_ = 0;
};

}  // namespace qf
