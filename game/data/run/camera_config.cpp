/*
 * Loads the run camera's settings and answers how far each zoom step widens the view. Both lookups
 * treat 1 as the neutral coefficient.
 */
#include "game/data/run/camera_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_lookup.h"
#include "game/data/config/config_reading.h"

#include <algorithm>

namespace {

const ConfigFile<CameraConfig> SOURCE("config/camera");

} // namespace

const CameraConfig& CameraConfig::Get() {
    return SOURCE.Get();
}

CameraConfig CameraConfig::Read(const DataNode& node) {
    CameraConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        ReadPositive(fields, "angle", config.angle);
        ReadPositive(fields, "orthographicSize", config.orthographicSize);
        fields.Required("zoomDuration", config.zoomDuration);
        fields.Required("zoomCoefficients", config.zoomCoefficientsDictionary);
    });
    return config;
}

float CameraConfig::GetZoomCoefficient(Zoom zoom) const {
    const float* coefficient = FindOrLog(zoomCoefficientsDictionary, zoom, "Zoom Coefficient not defined: {0}");
    // A step missing from the map is logged and then leaves the view unscaled.
    return coefficient ? *coefficient : 1;
}

float CameraConfig::GetMaxZoomCoefficient() const {
    // Starting from 1 covers an empty map and coefficients below 1: 0.8 and 0.9 give 1, while 1.2
    // and 1.5 give 1.5.
    float largest = 1;
    for (const auto& [zoom, coefficient] : zoomCoefficientsDictionary) largest = std::max(largest, coefficient);
    return largest;
}
