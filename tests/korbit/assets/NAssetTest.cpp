#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "korbit/assets/NAsset.h"

TEST(NAsset, AMissingPictureIsAnErrorNamingIt) {
    engine::LogCapture log;
    EXPECT_EQ(korbit::assets::NAsset::GetTexture("sprites/no_such_picture"), nullptr);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].Message.find("sprites/no_such_picture"), std::string::npos);
}
