#pragma once

// A recording stand-in for an analytics SDK provider: every call is kept as one line of
// text ("event game_start {level_id:12,...}") in the order made, so a test reads which
// provider heard what. Several fakes may share one journal to check the order across them.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "services/analytics/AnalyticsData.h"
#include "services/analytics/IToveraAnalyticsProvider.h"

namespace QuendaTests {

class FakeAnalyticsProvider final : public Tovera::Analytics::Provider::IToveraAnalyticsProvider {
public:
    explicit FakeAnalyticsProvider(std::string name = "fake", std::shared_ptr<std::vector<std::string>> journal =
                                                                  std::make_shared<std::vector<std::string>>())
        : _name(std::move(name)), journal(std::move(journal)) {}

    void Initialize() override { Record("initialize"); }
    void LogEvent(const std::string& eventName) override { Record("event " + eventName); }
    void LogEvent(const std::string& eventName, const Tovera::Analytics::AnalyticsData& data) override {
        Record("event " + eventName + " " + Describe(data));
        lastData = data;
    }
    void SetOnceUserProperty(const std::string& property, bool value) override {
        Record("set_once " + property + " " + (value ? "true" : "false"));
    }
    void SetUserProperty(const std::string& property, bool value) override {
        Record("set " + property + " " + (value ? "true" : "false"));
    }
    void SetUserProperty(const std::string& property, const Tovera::Analytics::AnalyticsData& values) override {
        Record("set " + property + " " + Describe(values));
        lastData = values;
    }

    // "{name:value,...}" with typed values: 12 (int), 12L (64-bit), 12UL, 7.13f, 7.13d,
    // "text", true, null.
    static std::string Describe(const Tovera::Analytics::AnalyticsData& data) {
        std::string text = "{";
        bool first = true;
        for (const auto& [name, value] : data) {
            if (!first) text += ",";
            first = false;
            text += name + ":" + DescribeValue(value);
        }
        return text + "}";
    }
    static std::string DescribeValue(const Tovera::Analytics::AnalyticsValue& value) {
        struct Visitor {
            std::string operator()(std::monostate) const { return "null"; }
            std::string operator()(bool v) const { return v ? "true" : "false"; }
            std::string operator()(std::int32_t v) const { return std::to_string(v); }
            std::string operator()(std::int64_t v) const { return std::to_string(v) + "L"; }
            std::string operator()(std::uint64_t v) const { return std::to_string(v) + "UL"; }
            std::string operator()(float v) const { return Short(v) + "f"; }
            std::string operator()(double v) const { return Short(v) + "d"; }
            std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
            static std::string Short(double v) {
                std::string s = std::to_string(v);
                while (s.size() > 1 && s.back() == '0') s.pop_back();
                if (s.back() == '.') s.pop_back();
                return s;
            }
        };
        return std::visit(Visitor{}, value);
    }

    // This provider's own calls, without its name.
    std::vector<std::string> calls;
    Tovera::Analytics::AnalyticsData lastData;

private:
    void Record(const std::string& call) {
        calls.push_back(call);
        journal->push_back(_name + ": " + call);
    }

    std::string _name;

public:
    std::shared_ptr<std::vector<std::string>> journal;
};

}  // namespace QuendaTests
