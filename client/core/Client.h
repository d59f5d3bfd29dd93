#pragma once

namespace engine {}

// The client names the engine's types without qualification.
namespace client {
using namespace engine;
}
