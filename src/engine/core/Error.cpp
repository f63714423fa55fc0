#include "engine/core/Error.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <mutex>
#include <unordered_map>

#include "engine/core/EmptyHandleError.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : symbol;
}

/// The function that an address lies in, without its parameters; empty where no symbol covers it. Each address is
/// looked up once: `dladdr` walks the whole table of exported symbols, and every error logged names up to 24 frames,
/// which cost 25 ms a logged error on the main thread.
std::string FunctionAt(void* address) {
    static std::mutex mutex;
    static auto* names = new std::unordered_map<void*, std::string>; // Never destroyed: threads may log at exit.
    const std::lock_guard lock(mutex);
    const auto [found, added] = names->try_emplace(address);
    if (added) {
        Dl_info info;
        if (dladdr(address, &info) && info.dli_sname) {
            std::string function = Demangle(info.dli_sname);
            function.resize(std::min(function.find('('), function.size()));
            found->second = std::move(function);
        }
    }
    return found->second;
}

/// Frames of the standard library and of the error machinery say nothing about the fault.
bool IsNoise(std::string_view function) {
    for (const char* part : {"std::", "__", "Engine::StackTrace", "Engine::Error", "Engine::Throw", "Engine::Log::"})
        if (function.substr(0, function.find('<')).find(part) != std::string_view::npos) return true;
    return false;
}

std::string_view FromSourceRoot(std::string_view file) {
    while (file.starts_with("../")) file.remove_prefix(3);
    const size_t root = file.rfind("/src/");
    return root == std::string_view::npos ? file : file.substr(root + 1);
}

} // namespace

StackTrace::StackTrace() : m_count(backtrace(m_frames.data(), static_cast<int>(m_frames.size()))) {}

std::string StackTrace::Text() const {
    std::string text;
    for (int i = 0; i < m_count; ++i) {
        const std::string function = FunctionAt(m_frames[i]);
        if (!function.empty() && !IsNoise(function)) text += function + '\n';
    }
    return text;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw EmptyHandleError(Format("used an empty or dead handle to {}", name));
}

void ThrowBadIndex(std::ptrdiff_t index, std::size_t size) {
    throw Error(Format("index {} is outside a list of {}", index, size));
}

void ReportCaught(Where where) noexcept {
    std::string what = "unknown exception", stack;
    try {
        throw;
    } catch (const Error& error) {
        what = error.what();
        stack = error.stack.Text();
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Log::Write({ELogLevel::Exception, Format("{} (caught for {}:{})", what, FromSourceRoot(where.file), where.line),
                std::move(stack)});
}

} // namespace Engine
