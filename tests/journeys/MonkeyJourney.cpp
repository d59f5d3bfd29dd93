/*
 * Plays a seeded random game twice, once in a forked child and once in the test process, and
 * compares the two step by step. The helpers read the live scene: one gathers points where a press
 * would land on a control, another names the panels on show. Each step picks an action from a dice
 * roll, runs some frames and adds a line of text with the action and the open panels. The child
 * hands its lines over through a file in a temporary folder, which the parent reads once the child
 * has exited.
 */
#include "client/ui/framework/PanelManager.h"
#include "engine/Engine.h"
#include "engine/host/Window.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/PointerHandlers.h"
#include "engine/ui/input/PointerRouter.h"
#include "tests/support/Journey.h"

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

namespace tests {
namespace {

constexpr Key Keys[] = {Key::A,      Key::S,      Key::D,          Key::W,      Key::Q,         Key::E,
                        Key::Digit1, Key::Digit0, Key::Enter,      Key::Escape, Key::Backspace, Key::Tab,
                        Key::Space,  Key::Delete, Key::Home,       Key::End,    Key::Left,      Key::Right,
                        Key::Up,     Key::Down,   Key::KeypadEnter};
// The entry with a zero byte gives its length, 3, because a view built from the bare literal would
// stop at the zero and hold just "a".
constexpr std::string_view Typed[] = {"ann",
                                      "secret",
                                      "Tr0ub4dor&3",
                                      "名字",
                                      "مرحبا",
                                      "<b>x</b>",
                                      "{}%s;,",
                                      "😀",
                                      std::string_view("a\0b", 3),
                                      "                                        "};
// Wide, narrow, tall and tiny.
constexpr IVec2 Sizes[] = {{1280, 720}, {1024, 768}, {1720, 720}, {720, 1280}, {320, 240}, {1920, 1080}};

// The centre of each control that the pointer reaches there, in the order of the tree.
void CollectControls(const Object& object, std::vector<Vec2>& pixels)
{
    // Returning here skips the children too, so nothing below an inactive object is collected.
    if (!object.IsActiveInHierarchy())
        return;
    const Handle<RectTransform> rect = object.GetComponent<RectTransform>();
    if (rect && (object.FindComponent<PressHandler>() || object.FindComponent<DragHandler>())) {
        const Vec2 centre = rect->ScreenRect().Center();
        // A control whose centre is covered by something else is left out. The hit may be a
        // descendant, such as a label on a button, hence IsWithin rather than equality.
        const Handle<Object> hit = PointerRouter::HitTest(centre);
        if (hit && hit->IsWithin(object))
            pixels.push_back(centre);
    }
    for (const Object* child : object.Children())
        CollectControls(*child, pixels);
}

std::vector<Vec2> Controls()
{
    std::vector<Vec2> pixels;
    // The order matters as well as the content: the play picks a control by index, so another
    // order would make the same seed press something else.
    for (const Object* root : Scene::Get().Roots())
        CollectControls(*root, pixels);
    return pixels;
}

std::string OpenPanels()
{
    std::vector<std::string> names;
    if (PanelManager::HasInstance())
        for (const Handle<UIBase>& panel : PanelManager::OpenPanels())
            if (panel->Owner().IsActiveInHierarchy())
                names.push_back(panel->UiName());
    return fmt::format("{}", fmt::join(names, " "));
}

} // namespace

// Presses, drags, fingers, keys, text and window sizes at random from the first frame on, the way an
// impatient player might. Nothing may crash, hang or log an error, and a seed plays the same game every time.
TEST_F(journey, monkey)
{
    constexpr int Steps = 2500;

    // What happened, and which panels were shown after it.
    const auto play = [&](std::uint64_t seed) {
        std::mt19937_64 random(seed);
        // Gives 0 to count - 1, and count must not be zero, as it is the divisor. Every choice in
        // the play draws from this one generator, so an added or removed draw changes all that
        // follows.
        const auto below = [&](std::size_t count) {
            return static_cast<std::size_t>(random() % static_cast<std::uint64_t>(count));
        };
        const auto anywhere = [&] {
            const IVec2 size = Window::Size();
            return Vec2(static_cast<float>(below(static_cast<std::size_t>(size.x))),
                        static_cast<float>(below(static_cast<std::size_t>(size.y))));
        };
        std::vector<std::string> trace;
        Start();
        for (int step = 0; step < Steps; ++step) {
            std::string action;
            // The bounds below are cumulative percentages: 45 in 100 press a control, 15 click
            // anywhere, 5 drag, 5 use two fingers, 12 press a key, 8 type, 5 turn the wheel and 5
            // resize. A roll of 72, for example, passes 70 and falls under 82, so it presses a
            // key.
            const std::size_t roll = below(100);
            if (roll < 45) {
                const std::vector<Vec2> controls = Controls();
                // With no control in reach, any pixel serves, which also keeps below from being
                // called with zero.
                const Vec2 pixel = controls.empty() ? anywhere() : controls[below(controls.size())];
                action = fmt::format("press {} {}", pixel.x, pixel.y);
                ClickAt(pixel);
            } else if (roll < 60) {
                const Vec2 pixel = anywhere();
                action = fmt::format("click {} {}", pixel.x, pixel.y);
                ClickAt(pixel);
            } else if (roll < 65) {
                const Vec2 from = anywhere(), to = anywhere();
                action = fmt::format("drag {} {} to {} {}", from.x, from.y, to.x, to.y);
                DragAt(from, to, 0.05 * static_cast<double>(1 + below(10)));
            } else if (roll < 70) {
                // One finger holds still, as on a stick, while another drags and is lifted or cancelled.
                const Vec2 held = anywhere(), from = anywhere(), to = anywhere();
                // One lift in four is a cancel.
                const PointerPhase lift = below(4) == 0 ? PointerPhase::Cancel : PointerPhase::Up;
                action = fmt::format("hold {} {} and drag {} {} to {} {} ending {}", held.x, held.y, from.x,
                                     from.y, to.x, to.y, static_cast<int>(lift));
                // Pointer 1 stays down from before pointer 2 lands until after it has ended, so
                // the whole drag happens with two pointers down.
                Point(PointerPhase::Down, held, 1);
                Point(PointerPhase::Down, from, 2);
                // The last move is already at the end point, so the lift that follows adds no
                // movement.
                for (const float part : {0.25f, 0.5f, 0.75f, 1.0f})
                    Point(PointerPhase::Move, Lerp(from, to, part), 2);
                Point(lift, to, 2);
                Point(PointerPhase::Up, held, 1);
            } else if (roll < 82) {
                const Key key = Keys[below(std::size(Keys))];
                action = fmt::format("key {}", static_cast<int>(key));
                Press(key);
            } else if (roll < 90) {
                const std::string_view text = Typed[below(std::size(Typed))];
                // Just the length in bytes goes into the trace, so the zero byte and other odd
                // text stay out of a file that is read back by lines.
                action = fmt::format("type {}", text.size());
                Type(std::string(text));
            } else if (roll < 95) {
                const Vec2 pixel = anywhere();
                // Draws 0 to 6 and shifts it to -3 to 3, so a wheel event of zero notches can
                // occur.
                const float notches = static_cast<float>(below(7)) - 3;
                action = fmt::format("wheel {} {} {}", pixel.x, pixel.y, notches);
                Send(InputEvents::Wheel{pixel, {0, notches}});
            } else {
                const IVec2 size = Sizes[below(std::size(Sizes))];
                action = fmt::format("resize {} {}", size.x, size.y);
                Window::Get().Resize(size);
            }
            // Between 1 and 15 frames pass, so the next action may arrive while the last one is
            // still taking effect.
            RunFrames(1 + static_cast<int>(below(15)));
            // A player whose game has closed starts it again.
            if (Engine::Get().IsQuitting()) {
                action += " quit";
                Stop();
                Start();
            }
            // Recorded after the frames and any restart, so the panels are those the next step
            // will meet.
            trace.push_back(fmt::format("{}: {} | {}", step, action, OpenPanels()));
        }
        return trace;
    };

    constexpr std::uint64_t Seed = 20261229;
    // The first play runs in a process of its own, as each of a player's launches does: the few values that
    // the client keeps for the whole of its process must not carry one play into the next.
    const TestFolder traces;
    // Output still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Stays 1 if the play throws, so the parent sees the failure.
        int status = 1;
        try {
            std::ofstream out(traces.Path() / "first");
            for (const std::string& line : play(Seed))
                out << line << '\n';
            status = out.good() ? 0 : 1;
        } catch (const std::exception& error) {
            fmt::print(stderr, "the first play ended early: {}\n", error.what());
        }
        std::fflush(nullptr);
        // Leaves without running destructors, so the child neither returns into the test runner
        // nor destroys the folder that the parent has yet to read. The file was closed at the end
        // of the try block.
        std::_Exit(status);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has not exited normally and fails here too. The number printed is
    // the raw wait status: on Linux an exit code of 1 shows as 256.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the first play ended with status " << status;
    std::vector<std::string> first;
    std::ifstream in(traces.Path() / "first");
    for (std::string line; std::getline(in, line);)
        first.push_back(line);

    ForgetEverything();
    // The child's changes to memory stayed in the child, so this is the first play this process
    // has seen.
    const std::vector<std::string> second = play(Seed);
    // Equal lengths must be settled first: they guarantee that a mismatch found in one trace also
    // has a line to show in the other.
    ASSERT_EQ(first.size(), second.size());
    const auto [inFirst, inSecond] = std::ranges::mismatch(first, second);
    if (inFirst != first.end())
        ADD_FAILURE() << "the same seed played another game:\n  " << *inFirst << "\n  " << *inSecond;
    // Else the seed no longer takes this player far enough to find much: another one will.
    const auto reached = [&](std::string_view panel) {
        return std::ranges::any_of(first,
                                   [&](const std::string& line) { return line.find(panel) != line.npos; });
    };
    EXPECT_TRUE(reached("HobbyPanel") && reached("NewCombatPanel"));
    Picture("end");
}

} // namespace tests
