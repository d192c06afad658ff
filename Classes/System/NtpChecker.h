// Compares the device's clock with a public time service.
#pragma once

#include <functional>

#include "core/Object.h"
#include "engine/net/HttpClient.h"

enum class NtpResult { Undetermined, Ok, Ng };

class NtpChecker {
public:
    /// Keeps `target` alive for `onResult`. It replaces a check that is still running.
    void check(engine::Object& target, std::function<void(NtpResult)> onResult);

private:
    engine::Ref<engine::Object> m_target;
    engine::HttpClient m_http;
};
