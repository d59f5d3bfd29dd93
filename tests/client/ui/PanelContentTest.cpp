/*
 * Shows the game's panels in Chinese and in English and lists what is wrong with their wiring,
 * text keys and sizes. PanelInspection does its work while being constructed: it checks the
 * components as loaded, fills the lists, then measures from the root down, gathering fault lines
 * as plain strings. The fixture sets the language before showing a panel and destroys the panel
 * once it has been inspected. A panel with known faults proves that the checks do find them.
 */
#include "client/config/ConfigManager.h"
#include "client/config/LanguageTables.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UITextParse.h"
#include "engine/base/Strings.h"
#include "engine/host/Settings.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "tests/support/ClientTest.h"
#include "tests/support/PanelStage.h"
#include "tests/support/Tables.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A text without a row comes back as it is in every language.
bool IsTextKey(const std::string& key)
{
    const Handle<LanguageChangeCfgLoader> texts = ConfigManager::Get<LanguageChangeCfgLoader>();
    // One language that differs is enough, so a text that happens to equal its key in the other
    // still counts. If both match the key, it is taken as missing.
    return texts->GetLanguage(key, LanguageType::Chinese) != key ||
           texts->GetLanguage(key, LanguageType::English) != key;
}

// What is wrong with a panel and its cells, a line for each fault.
class PanelInspection {
public:
    explicit PanelInspection(Object& panel)
    {
        // Hidden parts are included, since a widget that first appears later in play has to be
        // wired as well.
        for (const Handle<Component>& component : panel.GetComponentsInChildren<Component>(Inactive::Include))
            CheckWiring(*component);
        // One entry in each list gives the measuring below a cell to look at. The wiring has been
        // checked by then.
        PanelStage::FillLists(panel, 1);
        CheckFit(panel);
    }

    const std::vector<std::string>& Faults() const { return m_faults; }

private:
    void Report(const Component& component, std::string_view fault)
    {
        m_faults.push_back(fmt::format("{}: {}", component.Owner().Path(), fault));
    }

    void CheckWiring(Component& component)
    {
        if (auto* host = dynamic_cast<WidgetHost*>(&component))
            for (const std::string& field : host->UnboundWidgets())
                Report(component, "nothing of the right kind is bound to " + field);
        // Fields whose names begin with "on", in whatever case, are taken for handlers, so both
        // "onClick" and "OnClick" are checked.
        for (const auto& field : TypeRegistry::Get().TypeOf(component)->fields)
            if (ToLower(field->Name()).starts_with("on") && !field->IsBound(component))
                Report(component, field->Name() + " names an unknown handler");
        // An empty key is no fault: UITextParse then leaves the text as it is.
        if (auto* keyed = dynamic_cast<UITextParse*>(&component); keyed && !keyed->Language().empty())
            if (!IsTextKey(keyed->Language()))
                Report(component, "there is no text " + keyed->Language());
    }

    // What is hidden is shown while it is measured, since a layout gives it no room otherwise.
    void CheckFit(Object& object)
    {
        // Restored after the children have been visited, because they need a shown parent while
        // they are measured.
        const bool wasShown = object.IsActiveSelf();
        object.SetActive(true);
        // A text may be cut short if it has an ellipsis and its wording is not set by a key.
        // Wording from the language table must fit in full, ellipsis or not.
        if (const Handle<Text> text = object.GetComponent<Text>(); text && text->Overflows())
            if (!text->HasEllipsis() || object.GetComponent<UITextParse>())
                Report(*text, fmt::format("\"{}\" overflows", text->GetText()));
        if (const Handle<LayoutGroup> group = object.GetComponent<LayoutGroup>())
            CheckRoom(*group);
        for (int i = 0; i < object.ChildCount(); ++i)
            CheckFit(object.Child(i));
        object.SetActive(wasShown);
    }

    void CheckRoom(const LayoutGroup& group)
    {
        // Allows for rounding. Children that need 224 pass in a width of 223, but not in 222.9.
        constexpr float Tolerance = 1;
        const Vec2 size = RectTransform::Of(&group.Owner())->Size();
        // Takes the least size the children can shrink to, not the one they would like, so a tight
        // but workable layout is no fault.
        const Vec2 needed{group.Measure(AxisX).min, group.Measure(AxisY).min};
        if (needed.x > size.x + Tolerance || needed.y > size.y + Tolerance)
            Report(group, fmt::format("its children need {:.0f} by {:.0f}, and have {:.0f} by {:.0f}",
                                      needed.x, needed.y, size.x, size.y));
    }

    std::vector<std::string> m_faults;
};

class PanelContentTest : public ClientTest {
protected:
    PanelContentTest() { LoadTables(); }

    std::vector<std::string> FaultsOf(const std::string& name, LanguageType language)
    {
        // Set before Show, so that the panel comes up in this language and is measured with its
        // wording.
        Settings::SetInt(UITextParse::languageKey, static_cast<int>(language));
        try {
            Object& panel = m_stage.Show(name);
            const PanelInspection inspection(panel);
            // Destroyed before the next panel is shown. The inspection holds strings and no
            // references to the panel, so its faults can still be returned.
            panel.DestroyNow();
            return inspection.Faults();
        } catch (const DataError& error) {
            // Data that cannot be loaded becomes a fault line, so the remaining panels are still
            // inspected.
            return {error.what()};
        }
    }

    PanelStage m_stage;
};

constexpr const char* FaultyPanel = "FaultyPanel";

TEST_F(PanelContentTest, EveryPanelAndCellIsWiredUpAndFits)
{
    // Their classes belong to other tests.
    const std::set<std::string> fixtures = {FaultyPanel, "WidgetsPanel", "StickPanel"};
    for (const std::string& name : m_stage.Names()) {
        if (fixtures.contains(name))
            continue;
        // A set, because a wiring fault turns up in both languages and should be listed once.
        std::set<std::string> faults;
        for (const LanguageType language : {LanguageType::Chinese, LanguageType::English})
            std::ranges::copy(FaultsOf(name, language), std::inserter(faults, faults.end()));
        if (!faults.empty())
            ADD_FAILURE() << fmt::format("{}:\n  {}", name, fmt::join(faults, "\n  "));
    }
    // A missing asset shows in the log and not among the faults, so it is looked for once the
    // panels have been through.
    EXPECT_EQ(m_log.Count("missing asset"), 0);
}

// The panel binds caption but not score, so one of the two must be reported.
struct FaultyPanelManifest : Manifest {
    HIDESEEK_WIDGET(Text, caption);
    HIDESEEK_WIDGET(Text, score);
};

TEST_F(PanelContentTest, EachKindOfFaultIsFound)
{
    // The class has to be registered under the panel's name before the panel is shown.
    TypeRegistry::Get().Add<Panel<FaultyPanelManifest>, UIBase>(FaultyPanel);
    // The order is part of the check: the wiring and key faults of the first pass come before the
    // sizes found by the second. A sixth fault would fail the test too.
    EXPECT_THAT(FaultsOf(FaultyPanel, LanguageType::English),
                ElementsAre(HasSubstr("bound to score"), HasSubstr("onClick names an unknown handler"),
                            HasSubstr("no text no_such_key"), HasSubstr("\"Nothing here yet\" overflows"),
                            HasSubstr("need 224 by 100")));
}

} // namespace
} // namespace tests
