#pragma once

#include "standin/Topic.h"

namespace standin {

// The week's sign-in: one row per day of the week, today's to sign, the missed ones to make up, which the
// client does after a video. A doubled sign-in pays twice.
class SignInTopic final : public Topic {
public:
    enum Flag { Later = 0, Due = 1, Missed = 2, Signed = 3 };

    explicit SignInTopic(Server& server);

    void OnLogin(Player& player) override;

private:
    void OnSignIn(Player& player, CustomParam& args);
    void Refresh(Player& player);
};

} // namespace standin
