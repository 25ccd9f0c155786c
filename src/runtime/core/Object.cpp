// Instance ids and the lifetime token behind Ref.
#include "runtime/core/Object.h"

namespace Velmora::Runtime {
namespace {

std::uint64_t NextInstanceId() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

Object::Object() : _instanceId(NextInstanceId()), _life(std::make_shared<const int>(0)) {}

Object::Object(const Object&) : Object() {}

Object::~Object() = default;

}  // namespace Velmora::Runtime
