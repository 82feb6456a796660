#pragma once

#include <boost/describe/class.hpp>

/// Lists the stored fields of a plain struct, beside it in its namespace: `FC_RECORD(Wallet, money, coins)`.
/// RecordJson.h turns such records into JSON and back; it is slow to compile, so only source files include it.
#define FC_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))
