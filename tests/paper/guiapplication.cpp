// Laying out and printing text needs a QGuiApplication. It is made when the tests run, not when
// ctest lists them, because listing happens at build time without the offscreen platform.
#include <QGuiApplication>

#include <gtest/gtest.h>
#include <memory>

namespace {

class GuiApplicationEnvironment : public testing::Environment
{
public:
    void SetUp() override { m_application = std::make_unique<QGuiApplication>(m_argc, m_argv); }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[12] = "paper_tests";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

[[maybe_unused]] testing::Environment *const environment =
    testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

} // namespace
