#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Camera;

// Graphics are shown only below a canvas, in the order of the tree.
//
// The topmost canvas of a tree, its root, covers the window: it is at least the reference size both ways,
// and longer one way when the window has another shape. It is drawn by its camera, and stands in front of
// that camera so as to fill its view. A canvas further down that overrides sorting is drawn and hit apart
// from its parent, at its own order among canvases, meshes and particles.
class Canvas : public Widget {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    // Null when no canvas is on or above the object.
    static Canvas* RootOf(const Object& object);

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { SetForDisplay(m_sortingOrder, order); }
    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrides) { SetForDisplay(m_overrideSorting, overrides); }
    // False frees what is on this canvas from the clip areas above it.
    bool IsClipped() const { return m_clipped; }
    void SetClipped(bool clipped) { SetForDisplay(m_clipped, clipped); }

    // These matter on a root only.
    Handle<Camera> GetCamera() const { return m_camera; }
    void SetCamera(Handle<Camera> camera);
    float PixelsPerUnit() const;
    void FitToWindow();

protected:
    void OnEnabled() override;

private:
    void Display(DisplayState& state) override;
    void StandBefore(const Camera& camera);

    bool m_overrideSorting = false;
    int m_sortingOrder = 0;
    bool m_clipped = true;
    Handle<Camera> m_camera;
    Vec2 m_referenceSize{1920, 1080};
    float m_cameraDistance = 100;
    Mat4 m_pose{0};
};

} // namespace engine
