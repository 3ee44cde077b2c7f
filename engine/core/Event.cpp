/*
 * Logs a handler's exception under its receiver's name, or in general words when the receiver is
 * not found or has no name.
 */
#include "engine/core/Event.h"

#include "engine/core/Log.h"

namespace engine {

void LogHandlerException(ObjectId receiver) {
    const Object* object = receiver.Find();
    const std::string name = object ? object->LogName() : "";
    Log::CurrentException(name.empty() ? "an event handler" : "a handler of " + name);
}

}  // namespace engine
