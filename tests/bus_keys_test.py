"""The build's check that holds every key of the event bus to one meaning (tools/codegen/bus_keys.py).

A slot registered under a key hears whatever is emitted under it, so a clash would compile and then call a
handler with data of another type: the build refuses it, whatever the spelling of either declaration.
"""

import unittest

from tools.codegen.bus_keys import Key, keys_of, problems, tree_keys


class BusKeysTest(unittest.TestCase):
    def test_the_tree_has_no_two_keys_of_one_number(self) -> None:
        keys = list(tree_keys())
        self.assertGreater(len(keys), 300, "the declarations were not found")
        self.assertEqual(problems(keys), [])

    def test_a_clash_is_found_and_named_whatever_the_spelling_of_its_declarations(self) -> None:
        cases = [
            # Messages of either direction share the wire's numbers.
            ("inline constexpr Request<M> CG_A{11990_bus};\ninline constexpr Reply<M> GC_B{11990_bus};",
             ["CG_A", "GC_B"]),
            ("inline constexpr Reply<M> GC_X(11911_bus);\ninline constexpr Reply<N>\n    GC_Y{11'911_bus};",
             ["GC_X", "GC_Y"]),
            # A signal of any spelling, named or not, in a header or in a function.
            ("auto g = Signal<>{12001_bus};\ninline const Signal<int> g_signal_B{12001_bus};", ["a.h:1: g and", "g_signal_B"]),
            ("inline constexpr Reply<M> GC_A{10502_bus};\nauto kStray = Reply<N>(10502_bus);", ["GC_A", "kStray"]),
            ("void f() { static const Signal<> kOne(5_bus); }\nconstexpr Signal<> kTwo{5_bus};", ["kOne", "kTwo"]),
            # A named signal keeps to a range of its own, whatever its number.
            ("constexpr Reply<M> GC_A{11990_bus};\nconstexpr Signal<> g_signal_A{11990_bus};", []),
            # A literal that no declaration of a key holds could make one that nothing reads.
            ("using S = Signal<>;\nS hidden{11990_bus};", ["11990_bus"]),
        ]
        for code, named in cases:
            with self.subTest(code=code):
                found = problems(keys_of(code, "a.h"))
                self.assertEqual(bool(found), bool(named), found)
                for word in named:
                    self.assertIn(word, " ".join(found))

    def test_comments_and_texts_declare_nothing(self) -> None:
        code = (
            "///     inline constexpr Signal<> g_signal_A{10202_bus};\n"
            'const char* kExample = "Reply<M> GC_X{10202_bus}";\n'
            "inline constexpr Request<M, GC_X, Succeeds{1}> CG_X{10605_bus};\n"
        )
        self.assertEqual(list(keys_of(code, "a.h")), [Key("CG_X", "Request", 10605, "a.h:3")])


if __name__ == "__main__":
    unittest.main()
