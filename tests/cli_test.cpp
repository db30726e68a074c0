// szamsor-cli end to end through its real binary.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct CliRun {
    std::string out;
    int status = -1;
};

// Runs the binary with `args`, feeding `input` on standard input.
CliRun runCli(const std::string& args, const std::string& input)
{
    const auto inputPath = std::filesystem::temp_directory_path() / ("szamsor-cli-test-" + std::to_string(::getpid()));
    {
        std::ofstream(inputPath, std::ios::binary) << input;
    }
    const std::string command =
        std::string(SZAMSOR_CLI_PATH) + " " + args + " < " + inputPath.string() + " 2>/dev/null";
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove(inputPath);
    return run;
}

TEST(CliBatch, WritesOneLinePerInputLineInOrder)
{
    const std::string input = "1 2 3 4 5 6\n"
                              "4,6,9,1,1,1\n"
                              "1 2 abc 4 5 6\n"
                              "\t32, 48 ,72\t108 162 243 \r\n"
                              "1 2 3 4 5\n"
                              "1 2 3 4 5 6 7\n"
                              "\n"
                              "50 63 67 86 84 109\n"
                              "-10 -20 -30 -40 -50 -60\n"
                              "0 5 20 10 47 123";
    const CliRun run = runCli("", input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "solved\t0\t7\t\t\n"
                       "unsolved\t\t\t\tSajnos, a program ezt a sorozatot nem képes megfejteni :(\n"
                       "invalid\t\t\t\tSzámot írj be!\n"
                       "solved\t7\t364.5\t\t\n"
                       "invalid\t\t\t\tSzámot írj be!\n"
                       "invalid\t\t\t\tSzámot írj be!\n"
                       "invalid\t\t\t\tSzámot írj be!\n"
                       "solved\t5\t101\t3\t\n"
                       "solved\t0\t-70\t\t\n"
                       "solved\t6\t278\t2\t\n");
}

TEST(CliBatch, EmptyInputGivesNoOutput)
{
    const CliRun run = runCli("", "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

TEST(CliArguments, SolveOneSequence)
{
    struct Case {
        std::string args;
        std::string out;
        int status;
    };
    for (const Case& c : {Case{"1 2 3 4 5 6", "7\n", 0}, Case{"-- -10 -20 -30 -40 -50 -60", "", 2},
                          Case{"-10 -20 -30 -40 -50 -60", "-70\n", 0}, Case{"'$20' x20 0x20 0X20 32 32", "32\n", 0},
                          Case{"4 6 9 1 1 1", "Sajnos, a program ezt a sorozatot nem képes megfejteni :(\n", 1},
                          Case{"1 2 three 4 5 6", "", 1}, Case{"1 2 3", "", 2}}) {
        const CliRun run = runCli(c.args, "");
        EXPECT_EQ(run.out, c.out) << c.args;
        EXPECT_EQ(run.status, c.status) << c.args;
    }
}

} // namespace
