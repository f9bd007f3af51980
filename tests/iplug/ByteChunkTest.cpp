/*
 * Exercises IByteChunk as an append-only byte buffer. Put and PutStr append data. Get and GetStr
 * read from a given position and return the position after the value, or -1 when the read does not
 * fit. Resize, PutChunk, Clear and IsEqual change or compare the whole buffer.
 */
#include "IPlugByteChunk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using iplug::IByteChunk;

TEST(IByteChunk, DoublesAreStoredLittleEndianAndReadBack)
{
  IByteChunk chunk;
  const double a = -0.10000000149011612, b = 1.0;
  // Put returns the chunk's new size, so two doubles give 8 and then 16.
  EXPECT_EQ(chunk.Put(&a), 8);
  EXPECT_EQ(chunk.Put(&b), 16);
  // 1.0 is 0x3FF0000000000000: the low byte comes first.
  const uint8_t one[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
  EXPECT_EQ(std::memcmp(chunk.GetData() + 8, one, 8), 0);

  double x = 0.0, y = 0.0;
  int pos = chunk.Get(&x, 0);
  EXPECT_EQ(pos, 8);
  pos = chunk.Get(&y, pos);
  EXPECT_EQ(pos, 16);
  // EXPECT_EQ demands an exact match, so every bit of the double must survive the round trip.
  EXPECT_EQ(x, a);
  EXPECT_EQ(y, b);
}

TEST(IByteChunk, ReadsPastTheEndOrFromABadPositionCopyNothingAndGiveMinusOne)
{
  IByteChunk chunk;
  const int32_t v = 7;
  chunk.Put(&v);
  double d = 42.0;
  EXPECT_EQ(chunk.Get(&d, 0), -1); // 4 bytes present, 8 needed
  EXPECT_EQ(d, 42.0);
  int32_t i = 0;
  // At position 1 only 3 of the 4 bytes remain.
  EXPECT_EQ(chunk.Get(&i, 1), -1);
  EXPECT_EQ(chunk.Get(&i, -1), -1);
  // A position near the int maximum must be refused, not wrap around when the value's size is
  // added.
  EXPECT_EQ(chunk.Get(&i, 0x7FFFFFFF), -1);
  EXPECT_EQ(chunk.Get(&i, 0), 4);
  EXPECT_EQ(i, 7);
}

TEST(IByteChunk, StringsRoundTripAndTruncatedStringsAreRefused)
{
  IByteChunk chunk;
  chunk.PutStr("Vocal");
  chunk.PutStr("");
  WDL_String s;
  int pos = chunk.GetStr(s, 0);
  EXPECT_STREQ(s.Get(), "Vocal");
  pos = chunk.GetStr(s, pos);
  EXPECT_STREQ(s.Get(), "");
  // The empty string still takes its length prefix, so reading both strings ends exactly at
  // Size().
  EXPECT_EQ(pos, chunk.Size());

  IByteChunk bad;
  const int32_t hugeLen = 1000;
  bad.Put(&hugeLen);
  bad.PutBytes("abc", 3);
  // The prefix claims 1000 bytes but only 3 follow.
  EXPECT_EQ(bad.GetStr(s, 0), -1);
  const int32_t negLen = -5;
  IByteChunk neg;
  neg.Put(&negLen);
  EXPECT_EQ(neg.GetStr(s, 0), -1);
}

TEST(IByteChunk, ResizeClearAndCompare)
{
  IByteChunk a, b;
  a.Resize(3);
  EXPECT_EQ(a.Size(), 3);
  EXPECT_EQ(a.GetData()[2], 0);
  b.PutChunk(&a);
  EXPECT_TRUE(a.IsEqual(b));
  // Appending the chunk to itself doubles it from 3 to 6 bytes.
  b.PutChunk(&b);
  EXPECT_EQ(b.Size(), 6);
  b.Clear();
  EXPECT_EQ(b.Size(), 0);
  // A negative size is refused, and the current size of 3 is returned.
  EXPECT_EQ(a.Resize(-4), 3);
}
