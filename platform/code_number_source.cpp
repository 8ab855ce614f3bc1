/*
 * Draws random whole numbers from the system's random device. The factory compares both
 * identifiers before it builds anything, so a caller with a wrong one gets an exception; otherwise
 * the source it returns makes an independent generator at each call.
 */
#include "platform/code_number_source.h"

#include <random>
#include <stdexcept>
#include <string>

namespace zulvara {
namespace {

class RandomGenerator final : public NumberGenerator {
public:
    int Draw(std::int16_t lowest, std::int16_t highest) override {
        std::random_device device;
        // The distribution requires that lowest is not above highest.
        return std::uniform_int_distribution<int>{lowest, highest}(device);
    }
};

class RandomSource final : public CodeNumberSource {
public:
    std::unique_ptr<NumberGenerator> Generator() override { return std::make_unique<RandomGenerator>(); }
};

}  // namespace

std::unique_ptr<CodeNumberSource> CreateCodeNumberSource(std::string_view class_id, std::string_view interface_id) {
    if (class_id != CodeNumberSource::ClassId || interface_id != CodeNumberSource::InterfaceId) {
        throw std::runtime_error{"Не удалось создать источник чисел " + std::string{class_id}};
    }
    return std::make_unique<RandomSource>();
}

}  // namespace zulvara
