#pragma once

#include "game/resources/install/ConfigFileVersionInfo.h"

namespace Engine {
class Label;
class Slider;
} // namespace Engine

namespace Zandrel {

/// The game's first scene: copies the package's new or changed bundles into the data folder, then opens the login
/// scene.
class UIInstaller : public Component {
public:
    static constexpr auto SceneName = "Installer";

private:
    void OnStarted() override;

    Routine Run();
    Routine Install();
    /// The row goes into the local list only if its bundle was copied.
    Routine CopyBundle(Shared<ConfigFileVersionInfo> row, ConfigFileVersionInfoList& local);
    void SetProgress(int done, int total);

    Ref<Label> loadingLabel;
    Ref<Slider> loadingSlider;
    Ref<Node> loadingNode;
    FIELDS(UIInstaller, loadingLabel, loadingSlider, loadingNode)

    ConfigFileVersionInfoList mVersionInfoList;
};

} // namespace Zandrel
