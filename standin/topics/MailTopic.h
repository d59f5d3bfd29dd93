#pragma once

#include "standin/Topic.h"

#include <string>
#include <vector>

namespace standin {

// Letters, kept in each player's "RecvLetterRec": reading, taking the attachment, deleting. A new role finds
// a welcome letter with a gift in it.
class MailTopic final : public Topic {
public:
    struct Item {
        int cfg;
        int amount;
    };

    struct Letter {
        // Each a language key or a plain text; the content's arguments follow it after "#".
        std::string sender;
        std::string title;
        std::string content;
        std::vector<Item> items;
    };

    explicit MailTopic(Server& server);

    void OnPlayerCreated(Player& player) override;
    // The player's letters that greet the old name greet the new one.
    void OnRenamed(Player& player, std::string_view oldName) override;

    // The letter arrives unread, at the end of the record.
    void Post(Player& to, const Letter& letter);

private:
    void OnRead(Player& player, CustomParam& args);
    void OnTake(Player& player, CustomParam& args);
    void OnDelete(Player& player, CustomParam& args);
    std::string OnSend(Player& player, const std::vector<std::string>& words);
    // Of the letter with that id; -1 when there is none.
    int RowOf(const Player& player, std::int64_t id) const;

    std::int64_t m_lastId = 0;
};

} // namespace standin
