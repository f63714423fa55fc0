/*
 * Looks up methods and classes of the running program in its own ELF symbols and DWARF data. A
 * dotted name becomes the start of a mangled name, which is searched in the sorted symbols; each
 * match is then described from the debug entry of the function at its address. The program file is
 * opened on first use and stays open, and the indexes over it are built once, without locks, so
 * calls must not overlap. Symbols and results hold run-time addresses, while DWARF holds file
 * addresses; the load bias is the difference. A class id is the offset of the class's DWARF entry,
 * with 0 for none.
 */
#include "engine/patch/DebugInfo.h"

#include <cxxabi.h>
#include <dwarf.h>
#include <elfutils/libdw.h>
#include <fcntl.h>
#include <gelf.h>
#include <link.h>
#include <unistd.h>

#include <unordered_set>

namespace Engine::Patch::DebugInfo {
namespace {

// Compilers list here the addresses of the room they reserved for patching at functions.
constexpr std::string_view SlotSection = "__patchable_function_entries";
// Only the beginning is compared, since the traits and the allocator follow it in the DWARF name.
constexpr std::string_view StringClass = "basic_string<char";
constexpr std::string_view StringViewClass = "basic_string_view<char";
/// Bounds the walk through typedefs and qualifiers, against a malformed chain.
constexpr int MaxTypeDepth = 16;

struct Symbol {
    std::string mangled;
    std::uintptr_t address;
    /// Where the nested name begins, after "_ZN" or "_ZNK".
    std::size_t nameStart = 3;

    // "_ZN6Engine4Game4TickEv" gives "6Engine4Game4TickEv". Leaving out the prefix makes const and
    // other methods of one name neighbours in the sorted list.
    std::string_view Name() const { return std::string_view(mangled).substr(nameStart); }
};

/// The program file, its symbols of the namespace, its debug information and where it was loaded.
struct Image {
    int file = -1;
    Elf* elf = nullptr;
    Dwarf* dwarf = nullptr;
    // Add it to a file address to get the run-time address.
    std::uintptr_t bias = 0;
    List<Symbol> symbols;
    std::unordered_set<std::uintptr_t> slots;

    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    // The handles read through the descriptor, so it is closed last.
    ~Image() {
        if (dwarf) dwarf_end(dwarf);
        if (elf) elf_end(elf);
        if (file >= 0) close(file);
    }
};

std::string s_namespace = "Engine";
std::unique_ptr<Image> s_image;

// The length prefix of the C++ ABI: "Engine" becomes "6Engine". It keeps a name from matching a
// longer one, as "EngineTools" would begin with "11".
std::string Encoded(std::string_view name) {
    return std::to_string(name.size()) + std::string(name);
}

// 0 for a program linked to a fixed address; otherwise the loader picks it anew at each start.
std::uintptr_t LoadBias() {
    std::uintptr_t bias = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            *static_cast<std::uintptr_t*>(out) = info->dlpi_addr;
            return 1; // the first is the program itself
        },
        &bias);
    return bias;
}

// Collects two things in one pass: symbols from tables of the given type, and the patch slots
// whatever that type is. A second pass meets the same slots again, which the set absorbs.
// `image.bias` must be set before.
void ReadSymbols(Image& image, unsigned type) {
    const std::string marker = Encoded(s_namespace);
    Elf_Scn* section = nullptr;
    while ((section = elf_nextscn(image.elf, section))) {
        GElf_Shdr header;
        if (!gelf_getshdr(section, &header)) continue;
        std::size_t names = 0;
        // Section names have a string table of their own; symbol names are in the one that
        // `sh_link` points to.
        elf_getshdrstrndx(image.elf, &names);
        const char* title = elf_strptr(image.elf, names, header.sh_name);
        if (title && title == SlotSection) {
            // Read from memory: the loader has relocated the entries there.
            const auto* entries = reinterpret_cast<const std::uintptr_t*>(image.bias + header.sh_addr);
            for (std::size_t i = 0; i < header.sh_size / sizeof(std::uintptr_t); ++i) image.slots.insert(entries[i]);
        }
        if (header.sh_type != type) continue;
        Elf_Data* data = elf_getdata(section, nullptr);
        for (std::size_t i = 0; data && i < header.sh_size / header.sh_entsize; ++i) {
            GElf_Sym symbol;
            // A value of 0 marks a function that is merely imported and has no code here.
            if (!gelf_getsym(data, int(i), &symbol) || GELF_ST_TYPE(symbol.st_info) != STT_FUNC || !symbol.st_value)
                continue;
            const char* name = elf_strptr(image.elf, header.sh_link, symbol.st_name);
            const std::string_view mangled = name ? name : "";
            // Parts and copies that the optimiser made ("[clone .cold]") are no methods of their own.
            if (GELF_ST_BIND(symbol.st_info) == STB_LOCAL || mangled.find('.') != std::string_view::npos) continue;
            const std::size_t start = mangled.starts_with("_ZNK") ? 4 : 3;
            if (mangled.starts_with("_ZN") && mangled.substr(start).starts_with(marker))
                image.symbols.push_back({std::string(mangled), image.bias + symbol.st_value, start});
        }
    }
    // Sorted by the nested name, so that the methods of a name are found by a binary search.
    std::sort(image.symbols.begin(), image.symbols.end(),
              [](const Symbol& a, const Symbol& b) { return a.Name() < b.Name(); });
}

// The image is stored only at the end, so after a failed opening the next call tries again. A file
// without usable ELF or DWARF data is no error here: the handles stay null, and their users test
// for that.
Image& Program() {
    if (s_image) return *s_image;
    auto image = std::make_unique<Image>();
    // libelf demands this call before any other.
    elf_version(EV_CURRENT);
    image->file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (image->file < 0) throw Error("the program file cannot be read");
    image->elf = elf_begin(image->file, ELF_C_READ_MMAP, nullptr);
    image->dwarf = dwarf_begin(image->file, DWARF_C_READ);
    // Has to precede `ReadSymbols`, which adds the bias to addresses and reads the slots from
    // memory with it.
    image->bias = LoadBias();
    // The full table, or only the exported symbols of a stripped program.
    if (image->elf) ReadSymbols(*image, SHT_SYMTAB);
    if (image->elf && image->symbols.empty()) ReadSymbols(*image, SHT_DYNSYM);
    s_image = std::move(image);
    return *s_image;
}

std::string Demangled(const std::string& mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the deleter. A name it cannot read
    // comes back unchanged.
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 ? text.get() : mangled;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// The parameter list of a demangled name, with spaces and the namespace removed and strings shortened.
std::string Parameters(std::string demangled, std::size_t nameLength) {
    // For "Engine::Game::Add(Engine::Item const&, int) const" and a length of 17, the result is
    // "(Itemconst&,int)". Names typed by a user take the same path, so their spacing does not
    // matter.
    std::string list = demangled.substr(nameLength);
    int depth = 0;
    std::size_t end = 0;
    // Stops at the bracket that closes the list, not at the first one, as a function pointer among
    // the parameters has brackets too. A trailing "const" falls away here.
    for (; end < list.size(); ++end) {
        if (list[end] == '(') ++depth;
        if (list[end] == ')' && --depth == 0) break;
    }
    list = list.substr(0, end + 1);
    std::erase(list, ' ');
    // The spaces are gone by now, so the patterns must be written without them.
    ReplaceAll(list, "std::__cxx11::basic_string<char,std::char_traits<char>,std::allocator<char>>", "std::string");
    ReplaceAll(list, "std::basic_string_view<char,std::char_traits<char>>", "std::string_view");
    ReplaceAll(list, s_namespace + "::", "");
    return list;
}

bool Attribute(Dwarf_Die* die, unsigned name, Dwarf_Die* out) {
    Dwarf_Attribute attribute;
    // The integrating lookup also follows a definition to its declaration, where attributes such
    // as the name often stand. `die` and `out` may be the same entry.
    return dwarf_attr_integrate(die, name, &attribute) && dwarf_formref_die(&attribute, out);
}

std::string NameOf(Dwarf_Die* die) {
    const char* name = dwarf_diename(die);
    return name ? name : "";
}

bool Flag(Dwarf_Die* die, unsigned name) {
    Dwarf_Attribute attribute;
    bool value = false;
    return dwarf_attr_integrate(die, name, &attribute) && dwarf_formflag(&attribute, &value) == 0 && value;
}

// 0 when no size is recorded, as for a class that is only declared.
Dwarf_Word SizeOf(Dwarf_Die* die) {
    Dwarf_Word size = 0;
    Dwarf_Attribute attribute;
    if (dwarf_attr_integrate(die, DW_AT_byte_size, &attribute)) dwarf_formudata(&attribute, &size);
    return size;
}

/// The full definition of a class that this unit only declares, from the unit that defines it.
std::optional<Dwarf_Die> Definition(Dwarf_Die* declaration);

/// The complete destructor of a class of the namespace, found by its symbol, or 0.
std::uintptr_t DestructorOf(const std::string& className);

// Moves `die` itself to the type beneath. False means that there is none, which the caller takes
// for void, or that the chain is too long.
bool Peel(Dwarf_Die* die) {
    for (int depth = 0; depth < MaxTypeDepth; ++depth) {
        const int tag = dwarf_tag(die);
        if (tag != DW_TAG_typedef && tag != DW_TAG_const_type && tag != DW_TAG_volatile_type &&
            tag != DW_TAG_restrict_type)
            return true;
        if (!Attribute(die, DW_AT_type, die)) return false; // const void
    }
    return false;
}

bool IsClass(int tag) {
    return tag == DW_TAG_class_type || tag == DW_TAG_structure_type;
}

// `indirect` says that the type was reached through a pointer or reference. "const Item&" recurses
// once, finds a record and becomes an `Object`; "int*" finds a base type, which has no kind behind
// a pointer, and becomes `Unbound` with the name "int*".
ValueType Classify(Dwarf_Die type, bool indirect) {
    ValueType value;
    if (!Peel(&type)) {
        value.name = "void";
        if (!indirect) value.kind = EValueKind::Void;
        return value;
    }
    value.name = NameOf(&type);
    value.size = int(SizeOf(&type));
    value.indirect = indirect;
    const int tag = dwarf_tag(&type);
    if (tag == DW_TAG_pointer_type || tag == DW_TAG_reference_type || tag == DW_TAG_rvalue_reference_type) {
        Dwarf_Die target;
        // A pointer without a target type is "void*", and it keeps the default kind as well.
        if (indirect || !Attribute(&type, DW_AT_type, &target)) return value; // no pointers to pointers
        ValueType pointed = Classify(target, true);
        // Records turn into objects and strings stay strings; whatever else is pointed to cannot
        // be bound. The result describes the target, so its size is that of the target and not of
        // the pointer.
        return pointed.kind == EValueKind::Record || pointed.kind == EValueKind::Object ||
                       pointed.kind == EValueKind::String
                   ? (pointed.kind = pointed.kind == EValueKind::Record ? EValueKind::Object : pointed.kind, pointed)
                   : (pointed.kind = EValueKind::Unbound, pointed.name += "*", pointed);
    }
    if (tag == DW_TAG_base_type) {
        Dwarf_Word encoding = 0;
        Dwarf_Attribute attribute;
        if (dwarf_attr(&type, DW_AT_encoding, &attribute)) dwarf_formudata(&attribute, &encoding);
        if (indirect) return value;
        if (encoding == DW_ATE_boolean) value.kind = EValueKind::Bool;
        if (encoding == DW_ATE_signed || encoding == DW_ATE_signed_char) value.kind = EValueKind::Signed;
        if (encoding == DW_ATE_unsigned || encoding == DW_ATE_unsigned_char) value.kind = EValueKind::Unsigned;
        // Goes by size: 4 bytes are a float and 8 a double, while a 16-byte long double ends up
        // unbound on the next line.
        if (encoding == DW_ATE_float) value.kind = value.size == 4 ? EValueKind::Float : EValueKind::Double;
        if (encoding == DW_ATE_float && value.size != 4 && value.size != 8) value.kind = EValueKind::Unbound;
        return value;
    }
    if (tag == DW_TAG_enumeration_type) {
        Dwarf_Die underlying;
        // An enum is handled like its underlying integer, but keeps its own name and size.
        value.kind = Attribute(&type, DW_AT_type, &underlying) ? Classify(underlying, false).kind : EValueKind::Signed;
        if (indirect) value.kind = EValueKind::Unbound;
        return value;
    }
    if (!IsClass(tag)) return value;
    if (value.name.starts_with(StringClass)) {
        value.kind = EValueKind::String;
        value.name = "std::string";
        return value;
    }
    if (value.name.starts_with(StringViewClass)) {
        value.kind = indirect ? EValueKind::Unbound : EValueKind::StringView;
        value.name = "std::string_view";
        return value;
    }
    // A declaration has neither size nor members. Size and id are therefore read after this
    // exchange; without a definition the declaration stays in use.
    if (Flag(&type, DW_AT_declaration))
        if (const std::optional<Dwarf_Die> full = Definition(&type)) type = *full;
    value.kind = EValueKind::Record;
    value.size = int(SizeOf(&type));
    value.classId = dwarf_dieoffset(&type);
    // A record with a destructor of its own is returned through memory. Clang says so; without the attribute, the
    // destructor's symbol tells.
    Dwarf_Attribute convention;
    Dwarf_Word passed = DW_CC_pass_by_reference;
    if (dwarf_attr(&type, DW_AT_calling_convention, &convention)) dwarf_formudata(&convention, &passed);
    if (passed == DW_CC_pass_by_reference) value.destructor = DestructorOf(value.name);
    return value;
}

// Keys are bare names without their scopes. The unit is depth 0, so a class in one namespace is
// found at depth 1 and one nested in it at depth 2; nothing is searched below depth 3.
void IndexClasses(Dwarf_Die* scope, Dict<std::string, Dwarf_Off>& index, int depth) {
    Dwarf_Die child;
    if (depth > 3 || dwarf_child(scope, &child) != 0) return;
    do {
        const int tag = dwarf_tag(&child);
        if (tag == DW_TAG_namespace) IndexClasses(&child, index, depth + 1);
        if (IsClass(tag) && !Flag(&child, DW_AT_declaration) && dwarf_diename(&child))
            index.TryAdd(NameOf(&child), dwarf_dieoffset(&child));
        // Enters classes as well, for those nested in them.
        if (IsClass(tag)) IndexClasses(&child, index, depth + 1);
    } while (dwarf_siblingof(&child, &child) == 0);
}

/// Definitions of classes by name, gathered from the units' top levels when first asked.
const Dict<std::string, Dwarf_Off>& ClassIndex() {
    static Dict<std::string, Dwarf_Off> index;
    static bool built = false;
    Dwarf* dwarf = Program().dwarf;
    // The flag is set on the first call whatever comes of it, so without debug information the
    // index simply stays empty.
    if (std::exchange(built, true) || !dwarf) return index;
    Dwarf_Off offset = 0, next = 0;
    std::size_t headerSize = 0;
    while (dwarf_nextcu(dwarf, offset, &next, &headerSize, nullptr, nullptr, nullptr) == 0) {
        Dwarf_Die unit;
        // `offset` is where the unit's header begins; its root entry follows the header.
        if (dwarf_offdie(dwarf, offset + headerSize, &unit)) IndexClasses(&unit, index, 0);
        offset = next;
    }
    return index;
}

std::optional<Dwarf_Die> Definition(Dwarf_Die* declaration) {
    const Dwarf_Off* found = ClassIndex().Find(NameOf(declaration));
    Dwarf_Die die;
    if (!found || !dwarf_offdie(Program().dwarf, *found, &die)) return {};
    return die;
}

/// Whether the function's code begins at the address. A function that the compiler split into a hot and a cold part
/// has ranges instead of a start, and begins at one of them.
bool BeginsAt(Dwarf_Die* function, Dwarf_Addr address) {
    Dwarf_Addr entry = 0, base = 0, start = 0, end = 0;
    if (dwarf_entrypc(function, &entry) == 0) return entry == address;
    // `dwarf_ranges` returns a cursor for the next call, 0 after the last range and a negative
    // number on failure.
    for (ptrdiff_t at = 0; (at = dwarf_ranges(function, at, &base, &start, &end)) > 0;)
        if (start == address) return true;
    return false;
}

/// Where the function's code begins: its start, or the first of its ranges. 0 for a function without code.
Dwarf_Addr EntryOf(Dwarf_Die* function) {
    Dwarf_Addr entry = 0, base = 0, end = 0;
    if (dwarf_entrypc(function, &entry) == 0) return entry;
    return dwarf_ranges(function, 0, &base, &entry, &end) > 0 ? entry : 0;
}

struct UnitRange {
    Dwarf_Addr start;
    Dwarf_Addr end;
    Dwarf_Off unit;
};

/// The address ranges of the units, as the compiler leaves out the table that libdw would look them up in.
const List<UnitRange>& UnitRanges() {
    static List<UnitRange> ranges;
    static bool built = false;
    Dwarf* dwarf = Program().dwarf;
    if (std::exchange(built, true) || !dwarf) return ranges;
    Dwarf_Off offset = 0, next = 0;
    std::size_t headerSize = 0;
    while (dwarf_nextcu(dwarf, offset, &next, &headerSize, nullptr, nullptr, nullptr) == 0) {
        Dwarf_Die unit;
        if (dwarf_offdie(dwarf, offset + headerSize, &unit)) {
            Dwarf_Addr base = 0, start = 0, end = 0;
            for (ptrdiff_t at = 0; (at = dwarf_ranges(&unit, at, &base, &start, &end)) > 0;)
                if (start && start < end) ranges.push_back({start, end, dwarf_dieoffset(&unit)});
        }
        offset = next;
    }
    std::sort(ranges.begin(), ranges.end(), [](const UnitRange& a, const UnitRange& b) { return a.start < b.start; });
    return ranges;
}

bool UnitAt(Dwarf_Addr address, Dwarf_Die& unit) {
    const List<UnitRange>& ranges = UnitRanges();
    // Finds the first range that starts behind the address, so the one before it is the candidate.
    // With 0x100-0x200 and 0x300-0x400, address 0x350 steps back to the second and hits; 0x250
    // steps back to the first, which has ended, and belongs to no unit.
    auto after = std::upper_bound(ranges.begin(), ranges.end(), address,
                                  [](Dwarf_Addr a, const UnitRange& range) { return a < range.start; });
    // Ranges of different units do not overlap, but a unit may have many.
    while (after != ranges.begin()) {
        --after;
        if (address < after->end) return dwarf_offdie(Program().dwarf, after->unit, &unit);
        if (after->end <= address) break;
    }
    return false;
}

// Takes a run-time address and gives nothing unless a function begins exactly there; an address in
// the middle of one does not count.
std::optional<Dwarf_Die> DefinitionAt(std::uintptr_t entry) {
    Image& image = Program();
    const Dwarf_Addr address = entry - image.bias;
    Dwarf_Die unit;
    if (!image.dwarf || !UnitAt(address, unit)) return {};
    Dwarf_Die* scopes = nullptr;
    // The scopes come in an array that the caller must free. On failure the count is not positive
    // and the pointer stays null, which `free` accepts.
    const int count = dwarf_getscopes(&unit, address, &scopes);
    std::optional<Dwarf_Die> found;
    for (int i = 0; i < count && !found; ++i) {
        if (dwarf_tag(&scopes[i]) == DW_TAG_subprogram && BeginsAt(&scopes[i], address)) found = scopes[i];
    }
    std::free(scopes);
    return found;
}

// Works from the address alone; `fullName` is copied into the result and the error texts.
MethodSignature Describe(const Symbol& symbol, const std::string& fullName) {
    MethodSignature signature{.entry = symbol.address, .fullName = fullName};
    std::optional<Dwarf_Die> definition = DefinitionAt(symbol.address);
    if (!definition) throw Error(Format("{} has no debug information", fullName));
    Dwarf_Die result;
    // DWARF marks a void result by leaving the type out.
    signature.result = Attribute(&*definition, DW_AT_type, &result)
                           ? Classify(result, false)
                           : ValueType{.kind = EValueKind::Void, .name = "void"};
    signature.isStatic = true;
    Dwarf_Die child;
    if (dwarf_child(&*definition, &child) == 0) do {
            // In a do-while loop `continue` still runs the condition, which moves on to the next
            // child.
            if (dwarf_tag(&child) != DW_TAG_formal_parameter) continue;
            Dwarf_Die type;
            if (!Attribute(&child, DW_AT_type, &type))
                throw Error(Format("{} has a parameter without a type", fullName));
            const ValueType parameter = Classify(type, false);
            // A leading parameter that the compiler added is `this`. It makes the method
            // non-static and supplies the class, but is left out of the parameters that a caller
            // sees.
            if (Flag(&child, DW_AT_artificial) && signature.isStatic && signature.parameters.empty()) {
                signature.isStatic = false;
                signature.classId = parameter.classId;
                continue;
            }
            signature.parameters.push_back(parameter);
        } while (dwarf_siblingof(&child, &child) == 0);
    return signature;
}

// Expects an id from a `ValueType` or `ClassOf`. Callers deal with 0 beforehand.
Dwarf_Die ClassDie(std::uint64_t classId) {
    Dwarf_Die die;
    if (!Program().dwarf || !dwarf_offdie(Program().dwarf, classId, &die)) throw Error("an unknown class");
    return die;
}

// `base` is where this part begins in the whole object, so a field at 4 in a parent at 8 is
// reported at 12. Parents' fields join the same flat list, at the place where the parent is met.
void CollectFields(Dwarf_Die type, std::size_t base, List<FieldInfo>& fields, int depth) {
    Dwarf_Die child;
    if (depth > MaxTypeDepth || dwarf_child(&type, &child) != 0) return;
    do {
        const int tag = dwarf_tag(&child);
        Dwarf_Attribute location;
        Dwarf_Word offset = 0;
        // Static members have no location, and that of a virtual base is an expression instead of
        // a number; both are passed over.
        if ((tag != DW_TAG_member && tag != DW_TAG_inheritance) ||
            !dwarf_attr(&child, DW_AT_data_member_location, &location) || dwarf_formudata(&location, &offset) != 0)
            continue;
        Dwarf_Die memberType;
        if (!Attribute(&child, DW_AT_type, &memberType)) continue;
        if (tag == DW_TAG_inheritance) {
            // Going through `Classify` swaps a parent that is only declared here for its full
            // definition.
            const ValueType parent = Classify(memberType, false);
            if (parent.classId) CollectFields(ClassDie(parent.classId), base + offset, fields, depth + 1);
            continue;
        }
        if (Flag(&child, DW_AT_bit_size)) continue;
        fields.push_back({NameOf(&child), base + offset, Classify(memberType, false)});
    } while (dwarf_siblingof(&child, &child) == 0);
}

// Searches depth first and adds up the offsets: a parent at 16 whose own parent is at 8 gives 24.
// A class counts as its own base, at `at`. Names are compared without their scopes.
std::optional<std::size_t> FindBase(Dwarf_Die type, std::string_view base, std::size_t at, int depth) {
    if (NameOf(&type) == base) return at;
    Dwarf_Die child;
    if (depth > MaxTypeDepth || dwarf_child(&type, &child) != 0) return {};
    do {
        Dwarf_Attribute location;
        Dwarf_Word offset = 0;
        Dwarf_Die parentType;
        if (dwarf_tag(&child) != DW_TAG_inheritance || !dwarf_attr(&child, DW_AT_data_member_location, &location) ||
            dwarf_formudata(&location, &offset) != 0 || !Attribute(&child, DW_AT_type, &parentType))
            continue;
        const ValueType parent = Classify(parentType, false);
        if (!parent.classId) continue;
        if (auto found = FindBase(ClassDie(parent.classId), base, at + offset, depth + 1)) return found;
    } while (dwarf_siblingof(&child, &child) == 0);
    return {};
}

void CollectMethods(Dwarf_Die* scope, std::uintptr_t bias, const std::string& file, List<MethodEntry>& out) {
    Dwarf_Die child;
    if (dwarf_child(scope, &child) != 0) return;
    const std::string marker = Encoded(s_namespace);
    do {
        const int tag = dwarf_tag(&child);
        // Only namespaces are entered, since a method defined outside its class has its entry
        // there and refers back to the declaration in the class.
        if (tag == DW_TAG_namespace) CollectMethods(&child, bias, file, out);
        Dwarf_Addr low = 0;
        Dwarf_Die declaration;
        // Methods written in a header may be inlined, and the program may keep another file's copy of them: only
        // those defined in a source file are the game's own.
        const char* declared = dwarf_decl_file(&child);
        // An address of 0 means no code of its own, as with a mere declaration. `declaration` is
        // filled by the test that follows, so the order of these tests matters.
        if (tag != DW_TAG_subprogram || (low = EntryOf(&child)) == 0 ||
            !Attribute(&child, DW_AT_specification, &declaration) || Flag(&declaration, DW_AT_artificial) ||
            !declared || !std::string_view(declared).ends_with(".cpp"))
            continue;
        Dwarf_Attribute linkage;
        const char* mangled =
            dwarf_attr_integrate(&child, DW_AT_linkage_name, &linkage) ? dwarf_formstring(&linkage) : nullptr;
        const std::string_view name = mangled ? mangled : "";
        if (name.starts_with("_ZN" + marker) || name.starts_with("_ZNK" + marker))
            out.push_back({Demangled(std::string(name)), bias + low, file});
    } while (dwarf_siblingof(&child, &child) == 0);
}

// Finds classes that stand directly in the namespace; one nested in another class has a longer
// mangled name and gives 0.
std::uintptr_t DestructorOf(const std::string& className) {
    const std::string nested = Encoded(s_namespace) + Encoded(className);
    const List<Symbol>& symbols = Program().symbols;
    // D1 destroys a complete object and D2 a base part. They do the same work for a class without
    // virtual bases, so D2 serves where D1 has no symbol.
    for (const std::string& name : {nested + "D1Ev", nested + "D2Ev"}) {
        auto found = std::lower_bound(symbols.begin(), symbols.end(), name,
                                      [](const Symbol& symbol, const std::string& key) { return symbol.Name() < key; });
        if (found != symbols.end() && found->Name() == name) return found->address;
    }
    return 0;
}

} // namespace

static List<MethodSignature> FindUncached(const std::string& name);

// Call it before any lookup: symbols are filtered by the namespace when the program file is first
// read, and a later change does not read them again.
void SetNamespace(std::string space) {
    s_namespace = std::move(space);
}

List<MethodSignature> FindMethods(const std::string& name) {
    // Scripts name the same methods again and again; what was found once stays found.
    static Dict<std::string, List<MethodSignature>> known;
    if (const List<MethodSignature>* found = known.Find(name)) return *found;
    // Throws when nothing fits, so failures are not remembered and a stored list is never empty.
    List<MethodSignature> found = FindUncached(name);
    known.Add(name, found);
    return found;
}

MethodSignature FindMethod(const std::string& name) {
    List<MethodSignature> found = FindMethods(name);
    // An empty list cannot arrive here, so any other size means overloads.
    if (found.size() == 1) return found[0];
    std::string choices;
    for (const MethodSignature& method : found) choices += "\n  " + method.fullName;
    throw Error(Format("{} is overloaded; name it with its parameters, one of:{}", name, choices));
}

static List<MethodSignature> FindUncached(const std::string& name) {
    const std::size_t open = name.find('(');
    const std::string path = name.substr(0, open);
    // Without brackets every overload is wanted.
    const std::optional<std::string> wanted =
        open == std::string::npos ? std::nullopt : std::optional(Parameters(name, open));
    std::string nested = Encoded(s_namespace);
    std::string qualified = s_namespace;
    int parts = 0;
    // "Game.Tick" yields "6Engine4Game4Tick" and "Engine::Game::Tick". The bound includes the end
    // of the path, so that a trailing dot is caught: "Game." comes back with `at` and `dot` both
    // 5, an empty part. An empty name fails likewise in the first round.
    for (std::size_t at = 0; at <= path.size(); ++parts) {
        const std::size_t dot = std::min(path.find('.', at), path.size());
        if (dot == at) throw Error(Format("\"{}\" is not a name of the form Class.Method", name));
        nested += Encoded(std::string_view(path).substr(at, dot - at));
        qualified += "::" + path.substr(at, dot - at);
        at = dot + 1;
    }
    if (parts < 2) throw Error(Format("\"{}\" is not a name of the form Class.Method", name));
    List<MethodSignature> found;
    std::unordered_set<std::uintptr_t> seen;
    const List<Symbol>& symbols = Program().symbols;
    // Names with this beginning are neighbours in the sorted list, so the walk can stop at the
    // first that differs. The beginning also fits longer names, such as members of a nested scope,
    // which the tests below drop.
    auto first = std::lower_bound(symbols.begin(), symbols.end(), nested,
                                  [](const Symbol& symbol, const std::string& name) { return symbol.Name() < name; });
    for (auto it = first; it != symbols.end() && it->Name().starts_with(nested); ++it) {
        const Symbol& symbol = *it;
        const std::string_view mangled = symbol.mangled;
        const std::size_t start = symbol.nameStart;
        // One function may have several symbols, as constructors often do; it must not look like
        // an overload of itself.
        if (!seen.insert(symbol.address).second) continue;
        // The name may carry tags, such as "B5cxx11" on a method that returns a string.
        std::size_t end = start + nested.size();
        // A tag is "B", a length and that many characters. For "B5cxx11E", the digits give 5, and
        // `end` skips "cxx11" to land on the "E".
        while (end < mangled.size() && mangled[end] == 'B') {
            std::size_t digits = end + 1, length = 0;
            while (digits < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[digits])))
                length = length * 10 + std::size_t(mangled[digits++] - '0');
            end = digits + length;
        }
        // The "E" closes the nested name. Anything else here means that the name goes on, for
        // instance with template arguments.
        if (mangled.substr(end, 1) != "E") continue;
        std::string demangled = Demangled(symbol.mangled);
        // The demangler writes the same tags as "[abi:cxx11]" between name and brackets, where
        // they would spoil the comparison below.
        for (std::size_t tag = demangled.find("[abi:"); tag != std::string::npos; tag = demangled.find("[abi:"))
            demangled.erase(tag, demangled.find(']', tag) + 1 - tag);
        if (!demangled.starts_with(qualified + "(")) continue;
        const std::string parameters = Parameters(demangled, qualified.size());
        if (wanted && *wanted != parameters) continue;
        found.push_back({.entry = symbol.address, .fullName = path + parameters});
    }
    if (found.empty() && wanted) throw Error(Format("no method {} takes the parameters {}", path, *wanted));
    if (found.empty()) throw Error(Format("no method is named {}", path));
    // Only now are the matches described: `Describe` throws without debug information, and an
    // overload that nobody asked for must not cause that.
    for (MethodSignature& method : found) method = Describe({.mangled = {}, .address = method.entry}, method.fullName);
    return found;
}

List<FieldInfo> Fields(std::uint64_t classId) {
    List<FieldInfo> fields;
    if (classId) CollectFields(ClassDie(classId), 0, fields, 0);
    return fields;
}

std::string ClassName(std::uint64_t classId) {
    if (!classId) return "?";
    Dwarf_Die die = ClassDie(classId);
    return NameOf(&die);
}

// The offset of the base within the object, 0 for the class itself and nothing when it is no base.
// Misses are remembered as well, so they cost no second search.
std::optional<std::size_t> BaseOffset(std::uint64_t classId, std::string_view base) {
    // Asked at every call that hands a script a handle: mostly for the same few classes and bases.
    struct Known {
        std::uint64_t classId;
        std::string base;
        std::optional<std::size_t> offset;
    };
    static List<Known> known;
    if (!classId) return std::nullopt;
    for (const Known& entry : known)
        if (entry.classId == classId && entry.base == base) return entry.offset;
    known.push_back({classId, std::string(base), FindBase(ClassDie(classId), base, 0, 0)});
    return known.back().offset;
}

std::uint64_t ClassOf(const char* typeName) {
    // "N6Engine4ItemE", the form that `typeid` gives, is no symbol by itself; with "_Z" in front
    // it reads "Engine::Item", of which "Item" is looked up. If that fails, the text comes back
    // with its "_Z" and is tried as a plain type.
    std::string name = Demangled(std::string("_Z") + typeName);
    if (name.starts_with("_Z")) name = Demangled(typeName);
    const std::size_t last = name.rfind("::");
    if (last != std::string::npos) name = name.substr(last + 2);
    const Dwarf_Off* found = ClassIndex().Find(name);
    return found ? *found : 0;
}

// Takes a run-time address, as in `MethodSignature::entry`, and it must equal a listed one
// exactly.
bool HasSlot(std::uintptr_t entry) {
    return Program().slots.contains(entry);
}

List<MethodEntry> AllMethods(std::string_view sourceFolder) {
    Image& image = Program();
    List<MethodEntry> methods;
    Dwarf_Off offset = 0, next = 0;
    std::size_t headerSize = 0;
    // Without debug information the result is an empty list, not an error.
    while (image.dwarf && dwarf_nextcu(image.dwarf, offset, &next, &headerSize, nullptr, nullptr, nullptr) == 0) {
        Dwarf_Die unit;
        if (dwarf_offdie(image.dwarf, offset + headerSize, &unit)) {
            const std::string file = NameOf(&unit);
            // The folder may appear anywhere in the unit's file name, so a relative path will do.
            if (file.find(sourceFolder) != std::string::npos) CollectMethods(&unit, image.bias, file, methods);
        }
        offset = next;
    }
    return methods;
}

} // namespace Engine::Patch::DebugInfo
