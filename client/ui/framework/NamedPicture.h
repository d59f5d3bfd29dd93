#pragma once

#include "client/assets/IconObject.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace client {

// Loads a picture by name into the widget beside it, which keeps its last picture until the new one is
// there. The empty name brings back the picture that the asset gave the widget. A widget without a picture
// is hidden.
class NamedPicture : public Component {
public:
    ~NamedPicture() override { Release(); }

protected:
    const std::string& AssetName() const { return m_assetName; }
    void Initial(std::string_view assetName);

private:
    virtual std::shared_ptr<IconObject> GetIcon(std::string_view assetName) = 0;
    virtual void RememberBase() = 0;
    // Null stands for the asset's own picture.
    virtual void Show(const IconObject* loaded) = 0;

    void OnCreated() final { Prepare(); }
    void OnFrame() final;
    void Prepare();
    void Release();

    std::shared_ptr<IconObject> m_icon;
    std::string m_assetName;
    // The loaded picture has been put into the widget.
    bool m_isVoluation = false;
    bool m_prepared = false;
};

} // namespace client
