// The run's camera: its pitch, its size and its zoom steps.
#pragma once

#include "game/data/run/camera_types.h"

#include <map>

struct DataNode;

struct CameraConfig {
    using Zoom = CameraZoom;

    float angle = 0;            // pitch, in degrees
    float orthographicSize = 0; // half the height of the view at zoom 1, in units
    float zoomDuration = 0;     // seconds
    std::map<Zoom, float> zoomCoefficientsDictionary;

    // The contents of config/camera.json, loaded and checked on first use.
    static const CameraConfig& Get();
    static CameraConfig Read(const DataNode& node);

    // 1, after an error, for a step that is not defined.
    float GetZoomCoefficient(Zoom zoom) const;
    // At least 1.
    float GetMaxZoomCoefficient() const;
};
