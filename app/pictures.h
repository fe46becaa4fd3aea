// Velkan's icons, drawn as vectors so that they are sharp at any scale.
#pragma once

#include <QIcon>

namespace velkan {

enum class Picture { kOpen, kSave, kMoveable, kStaticMesh, kSprite, kProgram };

QIcon MakeIcon(Picture picture);

}  // namespace velkan
