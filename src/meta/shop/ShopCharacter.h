#pragma once

#include "core/ui/UICanvas.h"

class IDataSkin;
struct DataTextureSkin;

// TODO(shop): the hat and gem shop.
class ShopCharacter : public UICanvas {
public:
    void Configure(IDataSkin& /*dataSkin*/, std::shared_ptr<const DataTextureSkin> /*dataTextureSkin*/) {}
};
