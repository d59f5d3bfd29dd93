#pragma once

#include "engine/ui/controls/Button.h"

#include <vector>

namespace engine {

class Text;

// A choice among texts. The asset gives it a caption and an inactive list, a child that opens above
// everything else. The item is an inactive button somewhere in the list; it is copied beside itself for
// each option. The first text in a copy shows the option, and its child "check", if any, the choice.
class Dropdown : public Selectable {
public:
    static void Describe(TypeBuilder<Dropdown>& type);

    const std::vector<std::string>& Options() const { return m_options; }
    void SetOptions(std::vector<std::string> options);

    int Value() const { return m_value; }
    // Clamped to the options there are. Announces a value that differs, whoever set it.
    void SetValue(int index);
    void SetValueSilently(int index);
    // A choice that is none of the options: the caption shows it, no option is checked and the value is -1,
    // until an option is chosen.
    void ShowOther(std::string caption);
    UiEvent<int>& ValueChanged() { return m_valueChanged; }

    bool IsOpen() const { return static_cast<bool>(m_blocker); }
    void Open();
    void Close();
    // The copies of the item, while the list is open.
    const std::vector<Handle<Object>>& Items() const { return m_items; }

    void OnPointerClick(const PointerEventData& /*event*/) override { OnSubmit(); }
    bool CapturesKeys() const override { return IsOpen(); }
    void OnKey(const InputEvents::Keyboard& event) override;

protected:
    void OnSubmit() override;
    void OnMove(IVec2 direction) override { SetValue(m_value - direction.y); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void AddItem(int index);
    void KeepListOnScreen();
    void ShowValue();

    Handle<Text> m_caption;
    Handle<RectTransform> m_list;
    Handle<Button> m_item;
    std::vector<std::string> m_options;
    int m_value = 0;
    std::string m_other;
    UiEvent<int> m_valueChanged;

    Handle<Object> m_blocker;
    std::vector<Handle<Object>> m_items;
    Vec2 m_listHome{0};
};

} // namespace engine
