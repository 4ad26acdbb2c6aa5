/*
 * Runs the bakery over a temporary folder and checks which sources it bakes again, what it leaves
 * in the output folder and how it reports a fault. Each source is a list of file names, and the
 * baking step joins the texts of those files. That step also records the name of each job it is
 * given, so a source that was not baked again is missing from the result of Bake.
 */
#include "bake/framework/Bakery.h"

#include "engine/core/Files.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// A bakery of one kind of source: a list of files to join.
class BakeryTest : public Test {
protected:
    void Put(const std::string& path, std::string_view text) { WriteFile(_root.Path() / path, text); }
    std::string Output(const std::string& path) { return ReadFile(_root.Path() / "out" / path); }
    std::vector<std::string> Outputs() { return ListFiles(_root.Path() / "out"); }

    /// The names of the sources that were really baked.
    std::vector<std::string> Bake() {
        std::vector<std::string> baked;
        const auto join = [&baked](bake::Job& job) {
            baked.push_back(job.Name());
            std::string joined;
            for (const DataNode& part : job.ReadData(job.Source()))
                joined += job.ReadText(part.Text());
            job.Write(job.Name() + ".txt", joined);
        };
        const auto& root = _root.Path();
        Failures = bake::Bakery({root / "content", root / "code", root / "out", root / "cache"},
                                {{"lists/", ".yaml", {"join"}, join}})
                       .Run();
        return baked;
    }

    // Replaced by each call of Bake, so it tells of the last run only.
    std::vector<std::string> Failures;

private:
    TemporaryFolder _root;
};

} // namespace

TEST_F(BakeryTest, BakesAgainOnlyWhatAChangeTouches) {
    Put("content/lists/A.yaml", "[one, two]");
    Put("content/lists/B.yaml", "[two]");
    Put("content/one", "1");
    Put("content/two", "2");
    EXPECT_THAT(Bake(), ElementsAre("A", "B"));
    EXPECT_THAT(Bake(), IsEmpty());

    // Only A lists this file, so B keeps its result.
    Put("content/one", "I");
    EXPECT_THAT(Bake(), ElementsAre("A"));
    EXPECT_EQ(Output("A.txt"), "I2");

    // The content is back to what the first run baked, so nothing is baked anew. Yet the damaged
    // B.txt is restored and the file that no source makes is gone: "12" from A and "2" from B.
    Put("content/one", "1");
    Put("out/B.txt", "damaged");
    Put("out/Leftover.txt", "");
    EXPECT_THAT(Bake(), IsEmpty());
    EXPECT_EQ(Output("A.txt") + Output("B.txt"), "122");
    EXPECT_THAT(Outputs(), ElementsAre("A.txt", "B.txt"));

    // No content changed here, but both sources depend on the code folder "join".
    Put("code/join/Join.cpp", "// changed");
    EXPECT_THAT(Bake(), ElementsAre("A", "B"));
}

TEST_F(BakeryTest, AFaultySourceIsNamedAndStopsNoOther) {
    Put("content/lists/Bad.yaml", "- one\n- [two]");
    Put("content/lists/Good.yaml", "[one]");
    Put("content/one", "1");
    Bake();
    EXPECT_THAT(Failures, ElementsAre(StartsWith("content/lists/Bad.yaml:2: ")));
    EXPECT_THAT(Outputs(), ElementsAre("Good.txt"));
}
