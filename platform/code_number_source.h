#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace zulvara {

/// What a CodeNumberSource yields: the interface {59D56685-C550-44A3-8BA7-B1B8FE41DF4B}.
class NumberGenerator {
public:
    virtual ~NumberGenerator() = default;

    /// A random whole number from `lowest` to `highest`, both included.
    virtual int Draw(std::int16_t lowest, std::int16_t highest) = 0;
};

/// The component that supplies the random numbers of a score code. A call that fails throws.
class CodeNumberSource {
public:
    static constexpr std::string_view ClassId = "{94B432D9-CC22-11D6-9932-C0C113B0FB0B}";
    static constexpr std::string_view InterfaceId = "{0A0F5363-DFAB-4685-99F7-25CF740A034D}";

    virtual ~CodeNumberSource() = default;

    /// A new generator at every call.
    virtual std::unique_ptr<NumberGenerator> Generator() = 0;
};

/// Creates an instance. Throws std::runtime_error for any other identifiers than the two above.
std::unique_ptr<CodeNumberSource> CreateCodeNumberSource(std::string_view class_id, std::string_view interface_id);

/// CreateCodeNumberSource, or what a test puts in its place.
using CodeNumberSourceFactory = std::function<decltype(CreateCodeNumberSource)>;

}  // namespace zulvara
