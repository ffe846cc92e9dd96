// Keeps rows, columns, grids and sizes-to-content in order. Every frame does so for what is showing, and nothing needs
// marking as changed; hidden screens are not visited.
#pragma once

class SceneObject;

class Layout final {
public:
    // The frame loop's call.
    static void RefreshAll();
    // Lays out the object and what is active below it now, showing or not, for code that is about to read the result.
    static void Rebuild(SceneObject& object);

    // The room that the object's content needs: its layout group's, else its text's, else its present size.
    static float GetContentWidth(const SceneObject& object);
    static float GetContentHeight(const SceneObject& object, float width);
};
