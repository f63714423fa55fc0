#pragma once

#include "game/support/GameTest.h"

namespace Zandrel {
namespace Service {
class LocalService;
}

/// A game whose settings point at a real service in this process, with the packed books and a fresh database. The
/// service follows the test's clock, and outlives `Restart`. Nobody is signed in yet.
class ServiceTest : public GameTest {
protected:
    ServiceTest();
    ~ServiceTest() override;
    /// An override calls this first.
    void BeforeStart() override;

    /// Runs a control of docs/service.md, as in `Control("set user.diamond=5")`, and gives what it prints. As in a
    /// journey, frames run until an expectation holds; the test fails when it does not.
    std::string Control(std::string_view line);

private:
    std::unique_ptr<Service::LocalService> m_service;
};

} // namespace Zandrel
