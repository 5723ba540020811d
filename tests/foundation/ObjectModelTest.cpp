/*
 * Checks how trees of objects are written as indented text, read back through the class registry,
 * and freed. TNode and TLeaf are the smallest classes that have a text and a list of children, so
 * saving and loading recurse through that list. Damaged input must end in empty elements or in
 * EDamagedData, and freeing must cope with destructors that change the list being cleared.
 */
#include "foundation/BaseObject.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "tests/support/Fixtures.h"

namespace {

struct TNode : TBaseObject {
    using TBaseObject::TBaseObject;
    ~TNode() override
    {
        if (OnFree)
            OnFree();
    }

    QString ClassName() const override { return "TNode"; }
    // The class name is already consumed when this runs, since it decided which class to create.
    // The text and then the children must be read in the order in which Save writes them.
    void Load(TTextStr& stream) override
    {
        Text = stream.ReadStringValue();
        Children.Load(stream, this);
    }
    void Save(TTextStr& stream, const QString& indent) override
    {
        TBaseObject::Save(stream, indent);
        stream.WriteStringValue(Deeper(indent), Text);
        Children.Save(stream, Deeper(indent));
    }

    QString Text;
    TBaseObjectCont<TNode> Children{this};
    // Called from the destructor if set, so that a test can see when a node is freed and act at
    // that moment.
    std::function<void()> OnFree;
};

struct TLeaf : TNode {
    using TNode::TNode;
    QString ClassName() const override { return "TLeaf"; }
};

class ObjectModel : public TProgramTest {
protected:
    ObjectModel()
    {
        ClassRegistry.Add<TNode>("TNode");
        ClassRegistry.Add<TLeaf>("TLeaf");
    }

    TNode Holder;
    TTextStrMem Stream;
};

TEST_F(ObjectModel, ATreeIsIndentedByLevelAndComesBackWithItsNewOwner)
{
    TNode tree;
    tree.Text = "root";
    // The leading blank and the quote make this text one that must be written in quotes to come
    // back unchanged.
    tree.Children.Add(std::make_unique<TLeaf>(&tree))->Text = " 'tis";
    TTextStrFile file(Root + "tree.txt");
    file.OpenWrite();
    tree.Save(file, {});
    file.OpenRead();
    EXPECT_EQ(ReadFileBytes(Root + "tree.txt"), "TNode\r\n  root\r\n  1\r\n  TLeaf\r\n    ' 'tis'\r\n    0\r\n");

    const auto read = TBaseObject::LoadClass<TNode>(file, &Holder);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Owner, &Holder);
    ASSERT_EQ(read->Children.Count(), 1);
    EXPECT_EQ(read->Children[0]->ClassDesc(), "TLeaf");
    EXPECT_EQ(read->Children[0]->Text, " 'tis");
    EXPECT_EQ(read->Children[0]->Owner, read.get());
}

TEST_F(ObjectModel, AnUnknownClassLeavesAnEmptyElementUnlessTheReaderNeedsIt)
{
    // The count 3 is followed by two names that the registry does not know, as "tnode" differs in
    // case, and by one complete leaf. Load appends, so reading the stream twice gives six
    // elements, with the leaf last.
    Stream.Lines = QString("3|tnode|TGhost|TLeaf|x|0").split('|');
    Holder.Children.Load(Stream, &Holder);
    Stream.OpenRead();
    Holder.Children.Load(Stream, &Holder);
    ASSERT_EQ(Holder.Children.Count(), 6);
    EXPECT_EQ(Holder.Children[0], nullptr);
    EXPECT_EQ(Holder.Children[1], nullptr);
    EXPECT_EQ(Holder.Children[5]->Text, "x");

    Stream.OpenRead();
    EXPECT_THROW(Holder.Children.LoadRequired(Stream, &Holder), EDamagedData);
}

TEST_F(ObjectModel, CountsAndDepthsThatNoRealCardHasAreRefused)
{
    Stream.Lines = QStringList{"2000000000", "TLeaf"};
    EXPECT_THROW(Holder.Children.Load(Stream, &Holder), EDamagedData);

    Stream = TTextStrMem();
    // Each repeat opens a node one level deeper, 200000 in all. The refusal has to come before the
    // recursion uses up the stack.
    Stream.Lines = QString("TNode|x|1|").repeated(200000).split('|');
    EXPECT_THROW(TBaseObject::LoadClass(Stream, nullptr), EDamagedData);
}

TEST_F(ObjectModel, ClearingFreesInOrderAndLetsDestructorsTakeOthersOut)
{
    QStringList freed;
    for (const QString name : {"a", "b", "c"}) {
        Holder.Children.Add(std::make_unique<TNode>())->OnFree = [&, name] {
            freed.append(name + QString::number(Holder.Children.Count()));
            if (name == "a")
                Holder.Children.Delete(Holder.Children.Last());
        };
    }
    // The list is now a, empty, b, c. Freeing a sees 3 left, as an element leaves the list before
    // its destructor runs; a then deletes c, which sees 2. The empty element is passed over, and b
    // sees 0.
    Holder.Children.Insert(1, nullptr);
    Holder.Children.ClearItems();
    EXPECT_EQ(freed, QStringList({"a3", "c2", "b0"}));
}

} // namespace
