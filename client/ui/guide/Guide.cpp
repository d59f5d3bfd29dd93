/*
 * Turns the words of the tutorial script into calls on the tutorial panel. One macro list holds
 * each word, how it answers and the panel operation behind it; it is expanded once to define the
 * methods and once to register them by name. A step looks a word up with Find and calls the
 * result, which fetches the panel through PanelCheck and goes through Act or Ask to the operation.
 */
#include "client/ui/guide/Guide.h"

#include "client/ui/framework/PanelManager.h"
#include "client/ui/guide/NewGuidePanel.h"

namespace client {
namespace {

// The panel's operation, with the text where it takes one.
template <auto Operation>
auto Call(NewGuidePanel& panel, std::string_view arg)
{
    // Decided at compile time for each operation, so panel methods with and without a text can
    // share one list. Where the operation takes none, the script's text is dropped.
    if constexpr (std::is_invocable_v<decltype(Operation), NewGuidePanel&, std::string_view>)
        return (panel.*Operation)(arg);
    else
        return (panel.*Operation)();
}

// An action on the panel, which answers true once it has run (or found no panel to run on).
template <auto Operation>
bool Act(NewGuidePanel* panel, std::string_view arg)
{
    // Whatever the operation itself returns is ignored here; a word whose answer matters has to be
    // listed with Ask.
    if (panel)
        Call<Operation>(*panel, arg);
    return true;
}

// A condition on the panel. The null check comes first, so without a panel the operation is not
// called and the answer is false.
template <auto Operation>
bool Ask(NewGuidePanel* panel, std::string_view arg)
{
    return panel && Call<Operation>(*panel, arg);
}

} // namespace

// Each entry is the script's word, the kind of answer and the panel's operation. Word and
// operation may differ: BtnClick asks IsClick, and ShowTip runs ShowTips. The spelling of a word
// is the name the tables must use, so renaming one here means changing the tables as well.
#define HIDESEEK_GUIDE_WORDS(X)                                                                              \
    X(ShowSmallHint, Act, ShowSmallHint)                                                                     \
    X(ShowSmallHintAndHp, Act, ShowSmallHintAndHp)                                                           \
    X(ShowSmallHintByEntity, Act, ShowSmallHintByEntity)                                                     \
    X(CloseInteractionHint, Act, CloseInteractionHint)                                                       \
    X(ShowBigHint, Act, ShowBigHint)                                                                         \
    X(HideBigHint, Act, HideBigHInt)                                                                         \
    X(ShowBigHintAndTips, Act, ShowBigHintAndTips)                                                           \
    X(HideBigHintAndTips, Act, HideBigHintAndTips)                                                           \
    X(ShowTip, Act, ShowTips)                                                                                \
    X(HideTips, Act, HideTips)                                                                               \
    X(IsMove, Ask, IsMove)                                                                                   \
    X(IsRotate, Ask, IsRotate)                                                                               \
    X(RightRotate, Ask, RightRotate)                                                                         \
    X(LeftRotate, Ask, LeftRotate)                                                                           \
    X(BtnClick, Ask, IsClick)                                                                                \
    X(Click, Ask, IsNextStep)                                                                                \
    X(IsLock, Ask, IsLock)                                                                                   \
    X(CameraClick, Ask, CameraClick)                                                                         \
    X(YiZiTirgger, Ask, CanEnterYiZiRange)                                                                   \
    X(HiderTrigger, Ask, CanEnterHiderRange)                                                                 \
    X(HidePointTrigger, Ask, CanEnterHidePoint)                                                              \
    X(MovePoint, Ask, MovePoint)                                                                             \
    X(HitTrigger, Ask, IsHitHider)                                                                           \
    X(PoliceAttack, Ask, PoliceAttack)                                                                       \
    X(CanNextGuide, Ask, CanNextGuide)

// For BtnClick this gives a Guide::BtnClick that returns
// Ask<&NewGuidePanel::IsClick>(PanelCheck(), arg).
#define HIDESEEK_GUIDE_DEFINE(word, kind, operation)                                                         \
    bool Guide::word(std::string_view arg)                                                                   \
    {                                                                                                        \
        return kind<&NewGuidePanel::operation>(PanelCheck(), arg);                                           \
    }
// A new word also needs its declaration in Guide.h, or its definition here does not compile.
HIDESEEK_GUIDE_WORDS(HIDESEEK_GUIDE_DEFINE)

void Guide::Describe(TypeBuilder<Guide>& type)
{
// The # turns the word into the text that Find looks up, so the registered name can't drift from
// the method's.
#define HIDESEEK_GUIDE_DESCRIBE(word, kind, operation) type.Method(#word, &Guide::word);
    HIDESEEK_GUIDE_WORDS(HIDESEEK_GUIDE_DESCRIBE)
}

Guide::Method Guide::Find(std::string_view name)
{
    // The result is bound to this Guide and so uses its cached panel. Callers test it before
    // calling, since a table may hold a name that is not registered.
    return name.empty() ? Method() : TypeRegistry::Get().Bind<Method>(*this, name);
}

NewGuidePanel* Guide::PanelCheck()
{
    // The handle saves a lookup by name on every call. If no panel is found the result is null,
    // which Act and Ask both accept.
    if (!m_panel)
        m_panel = PanelManager::GetPanel<NewGuidePanel>("NewGuidePanel");
    return m_panel.Get();
}

} // namespace client
