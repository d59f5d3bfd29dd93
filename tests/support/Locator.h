#pragma once

#include "engine/scene/Object.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace tests {

// Says which widget a journey means, and finds it anew each time it is used. Only what is active counts.
// Each step narrows the search to what lies on or below the matches so far:
//
//     In("FriendUIPanel").Row("Bob").Calling("DeleteFriend")
class Locator {
public:
    // The whole canvas.
    Locator() = default;
    // Shorthand for In(panel).Named(path).
    Locator(std::string panel, std::string path);

    // By its name, or by the end of its path: "searchtra/name".
    Locator Named(std::string path) const;
    // The label that shows exactly this text.
    Locator Showing(std::string text) const;
    // The list cell in which a label shows this text, or in another language its translation.
    Locator Row(std::string text) const;
    // The button whose asset binds the handler of this name.
    Locator Calling(std::string handler) const;
    // One of several matches, counted from 0 in the order of the tree.
    Locator Nth(int index) const;

    std::vector<engine::Object*> FindAll() const;
    const std::string& Description() const { return m_description; }

private:
    friend Locator In(std::string panel);

    using Objects = std::vector<engine::Object*>;
    using Step = std::function<Objects(const Objects&)>;

    Locator Then(const std::string& description, Step step) const;
    Locator Where(const std::string& description, std::function<bool(const engine::Object&)> matches) const;

    std::string m_description = "the screen";
    std::vector<Step> m_steps;
};

Locator In(std::string panel);

// The texts of the active labels on and below the object, without their tags; empty ones are left out.
std::vector<std::string> TextsOf(const engine::Object& object);
// Journeys name the texts they look for in English. In another language (JOURNEY_LOCALE) the screen shows the
// translation of that text instead, of any row that reads so in English: these are all the texts it may show.
// Given values, the text is a template, and each wording is filled with them.
std::vector<std::string> WordingsOf(const std::string& english, const std::vector<std::string>& values = {});
// The one that the screen shows of a text that has a single translation, for a journey that composes a line.
std::string WordingOf(const std::string& english);
// A text that reads as one of those wordings: EXPECT_THAT(TextOf(count), Reads("Members {0}/{1}", {"3",
// "25"})).
testing::Matcher<const std::string&> Reads(const std::string& english,
                                           const std::vector<std::string>& values = {});

} // namespace tests
