// The review prompt: a request that succeeds launches the flow with what it returned; one
// that fails does nothing.
#include <gtest/gtest.h>

#include "services/InappReview.h"
#include "services/ServicesFixture.h"
#include "services/local/LocalReviewService.h"

namespace Velmora::Core {
namespace {

class InappReviewTest : public Testing::ServicesTest {
protected:
    InappReviewTest() {
        auto service = std::make_unique<LocalReviewService>();
        review = service.get();
        Services::SetReview(std::move(service));
    }
    LocalReviewService* review = nullptr;
};

TEST_F(InappReviewTest, SuccessfulRequestLaunchesTheFlowOnALaterFrame) {
    InappReview::Show();
    EXPECT_EQ(review->Requests(), 1);
    EXPECT_EQ(review->Launches(), 0);
    world.Tick();
    EXPECT_EQ(review->Launches(), 1);
    EXPECT_TRUE(Logged(std::string(LocalReviewService::LAUNCH_LINE) + " (review-1)"));
}

TEST_F(InappReviewTest, FailedRequestDoesNothing) {
    review->SetRequestError("no store connection");
    InappReview::Show();
    world.Tick(3);
    EXPECT_EQ(review->Requests(), 1);
    EXPECT_EQ(review->Launches(), 0);
    EXPECT_TRUE(captured.Lines().empty());
}

TEST_F(InappReviewTest, AnswerAfterTheServiceIsGoneIsDropped) {
    InappReview::Show();
    Services::SetReview(nullptr);
    world.Tick();
    EXPECT_TRUE(captured.Lines().empty());
}

}  // namespace
}  // namespace Velmora::Core
