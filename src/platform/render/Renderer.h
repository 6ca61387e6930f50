#pragma once
#include <memory>
#include <string>
#include <vector>

class Engine;
class MiniMapView;
class ScaledTarget;
class SceneRenderer;
class TextureCache;
class UiRenderer;

// Draws whole frames of an engine's loaded scenes into the current GL context: the 3D
// view through the main camera, the minimaps, then the UI canvases. Made once the
// window's context exists; textures come from `contentDir`.
class Renderer {
public:
    explicit Renderer(const std::string& contentDir);
    ~Renderer();

    // False with the driver's message when a shader was refused.
    bool ok(std::string& error) const;
    void Draw(Engine& engine, int width, int height);

    // What the last frame sent to the driver: draw calls (shadows, scene, minimaps and
    // UI) and the 3D triangles among them.
    struct FrameCounts {
        int drawCalls = 0;
        long triangles = 0;
    };
    FrameCounts counts() const;
    // Low: no sun shadows and a shorter view (`drawDistance` metres). The 3D view is drawn
    // at `resolutionScale` (0.25 to 1) of the window's width and height and stretched over
    // it; the minimaps and the UI stay sharp.
    void SetQuality(bool high, float drawDistance, float resolutionScale = 1.0f);

    // Draws plain quads over the frame (the on-screen controls).
    UiRenderer& overlay() { return *ui; }

    // The pixels last drawn (the back buffer), RGBA rows from the top.
    static std::vector<unsigned char> ReadPixels(int width, int height);
    static bool WritePng(const std::string& path, const std::vector<unsigned char>& rgba, int width, int height);

private:
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiRenderer> ui;
    std::unique_ptr<MiniMapView> maps;
    std::unique_ptr<ScaledTarget> scaled;
    float resolutionScale = 1.0f;
};
