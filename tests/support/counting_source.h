/*
 * The factory hands out an Instance, which hands out Counters, and all of them write to the one
 * list in the CountingSource that made them. They hold plain references to it, so it has to
 * outlive the factory and everything created through it.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/code_number_source.h"

namespace zulvara {

/// Stands in for the number source: notes all that happens to it, draws 501, 502 and so on, and fails on request.
class CountingSource {
public:
    CodeNumberSourceFactory Factory() {
        return [this](std::string_view class_id, std::string_view interface_id) {
            EXPECT_EQ(class_id, "{94B432D9-CC22-11D6-9932-C0C113B0FB0B}");
            EXPECT_EQ(interface_id, "{0A0F5363-DFAB-4685-99F7-25CF740A034D}");
            Call("create");
            return std::make_unique<Instance>(*this);
        };
    }

    std::vector<std::string> Calls;
    // Compared with the whole text of a call, such as "draw 111 999". While it is empty nothing
    // fails, because no call has an empty text.
    std::string FailingCall;
    bool YieldsGenerator = true;

private:
    struct Counter final : NumberGenerator {
        explicit Counter(CountingSource& source) : owner(source) {}
        // Appends directly instead of using Call, which may throw; an exception leaving a
        // destructor would end the test program.
        ~Counter() override { owner.Calls.emplace_back("drop generator"); }

        int Draw(std::int16_t lowest, std::int16_t highest) override {
            owner.Call("draw " + std::to_string(lowest) + " " + std::to_string(highest));
            // The counter belongs to the source, so numbering runs on when a new generator is
            // made. The requested range is noted but does not limit the result.
            return ++owner.last_number_;
        }

        CountingSource& owner;
    };

    struct Instance final : CodeNumberSource {
        explicit Instance(CountingSource& source) : owner(source) {}
        ~Instance() override { owner.Calls.emplace_back("release"); }

        std::unique_ptr<NumberGenerator> Generator() override {
            owner.Call("generator");
            return owner.YieldsGenerator ? std::make_unique<Counter>(owner) : nullptr;
        }

        CountingSource& owner;
    };

    void Call(const std::string& call) {
        // Noted before the check, so a call that fails is in the list as well.
        Calls.push_back(call);
        if (call == FailingCall) {
            throw std::runtime_error{"failed: " + call};
        }
    }

    int last_number_ = 500;
};

}  // namespace zulvara
