#pragma once

// Everything that game code commonly needs of the engine layer.

#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/colliders.h"
#include "platform/engine.h"
#include "platform/font.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/node_template.h"
#include "platform/renderers.h"
#include "platform/resources.h"
#include "platform/script_type.h"
