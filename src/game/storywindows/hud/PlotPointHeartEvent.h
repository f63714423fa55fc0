#pragma once

namespace Zandrel {

enum class EPlotPointState;

/// Hears the taps on the plot-point hearts.
class PlotPointHeartEvent {
public:
    virtual void OnClickHeart(int index, EPlotPointState state) = 0;

protected:
    ~PlotPointHeartEvent() = default;
};

} // namespace Zandrel
