#include "core/ui/grade.h"

#include "core/ui/mensagens.h"

#include <QColor>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

namespace arv::ui {

namespace {

Qt::Alignment paraQt(Grade::Alinhamento a)
{
    switch (a) {
    case Grade::Alinhamento::EsquerdaTopo: return Qt::AlignLeft | Qt::AlignTop;
    case Grade::Alinhamento::EsquerdaCentro: return Qt::AlignLeft | Qt::AlignVCenter;
    case Grade::Alinhamento::EsquerdaBase: return Qt::AlignLeft | Qt::AlignBottom;
    case Grade::Alinhamento::CentroTopo: return Qt::AlignHCenter | Qt::AlignTop;
    case Grade::Alinhamento::CentroCentro: return Qt::AlignCenter;
    case Grade::Alinhamento::CentroBase: return Qt::AlignHCenter | Qt::AlignBottom;
    case Grade::Alinhamento::DireitaTopo: return Qt::AlignRight | Qt::AlignTop;
    case Grade::Alinhamento::DireitaCentro: return Qt::AlignRight | Qt::AlignVCenter;
    case Grade::Alinhamento::DireitaBase: return Qt::AlignRight | Qt::AlignBottom;
    case Grade::Alinhamento::Geral: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

bool ehAlgarismo(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A number as the screens write it: "1.234,56", "-12,00", "0,0000", "12", "000123",
// also with blanks around it (" 1.234,56").
bool pareceNumero(QStringView t)
{
    t = t.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    const auto algarismos = [&] {
        const qsizetype de = i;
        while (i < n && ehAlgarismo(t[i]))
            ++i;
        return i - de;
    };
    if (i < n && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    const qsizetype primeiros = algarismos();
    if (primeiros == 0)
        return false;
    if (i < n && t[i] == u'.') {
        if (primeiros > 3)
            return false;
        while (i < n && t[i] == u'.') {
            ++i;
            if (algarismos() != 3)
                return false;
        }
    }
    if (i < n && t[i] == u',') {
        ++i;
        if (algarismos() == 0)
            return false;
    }
    return i == n;
}

// A cell shows its column's alignment. Under the general alignment it follows
// what it holds, as the old grid's did: a number (money, a count) on the right,
// any other text on the left. No value: the view's own, left and centred.
std::optional<Qt::Alignment> alinhamentoExibido(Grade::Alinhamento coluna, QStringView texto)
{
    switch (coluna) {
    case Grade::Alinhamento::Geral:
        if (pareceNumero(texto))
            return Qt::AlignRight | Qt::AlignVCenter;
        return std::nullopt;
    case Grade::Alinhamento::EsquerdaCentro: return std::nullopt;
    default: return paraQt(coluna);
    }
}

// A cell whose text is made from its row the first time the grid shows or reads
// it, or given when it is made, and its alignment from that text (as a cell made
// with its text would have it); the flags are copied from a cell made as usual.
// It holds its text and alignment itself: a grid of thousands of cells spares a
// list of values and their variants per cell.
class CelulaSobDemanda final : public QTableWidgetItem {
public:
    CelulaSobDemanda(const QTableWidgetItem &modelo, Grade::Alinhamento alinhamento,
                     std::shared_ptr<const db::CelulasSobDemanda> fonte, int linha, int coluna)
        : QTableWidgetItem(modelo), fonte_(std::move(fonte)), linha_(linha), coluna_(coluna), alinhamento_(alinhamento)
    {
    }

    CelulaSobDemanda(const QTableWidgetItem &modelo, Grade::Alinhamento alinhamento, const QString &texto)
        : QTableWidgetItem(modelo), texto_(texto), alinhamento_(alinhamento)
    {
    }

    QVariant data(int role) const override
    {
        if (role == Qt::TextAlignmentRole && !alinhada_) {
            if (proprio_) {
                const std::optional<Qt::Alignment> a =
                    alinhamentoExibido(alinhamento_, QTableWidgetItem::data(Qt::DisplayRole).toString());
                return a ? QVariant(static_cast<int>(*a)) : QVariant();
            }
            if (exibido_ == kPorSaber) {
                const std::optional<Qt::Alignment> a = alinhamentoExibido(alinhamento_, texto());
                exibido_ = a ? static_cast<int>(*a) : kNenhum;
            }
            return exibido_ == kNenhum ? QVariant() : QVariant(exibido_);
        }
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || proprio_)
            return QTableWidgetItem::data(role);
        return texto();
    }

    void setData(int role, const QVariant &valor) override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            proprio_ = true;
            fonte_.reset();
            texto_.clear();
        }
        if (role == Qt::TextAlignmentRole)
            alinhada_ = true;
        QTableWidgetItem::setData(role, valor);
    }

    QTableWidgetItem *clone() const override
    {
        auto *copia = new QTableWidgetItem(*this);
        copia->setText(text());
        // The copy is an ordinary cell: it keeps the alignment this one shows.
        if (alinhaSozinha())
            if (const QVariant a = data(Qt::TextAlignmentRole); a.isValid())
                copia->setData(Qt::TextAlignmentRole, a);
        return copia;
    }

    // Its alignment follows by itself the text made on demand.
    bool alinhaSozinha() const { return !proprio_ && !alinhada_; }

private:
    static constexpr int kPorSaber = -1;
    static constexpr int kNenhum = -2;

    const QString &texto() const
    {
        if (fonte_) {
            texto_ = fonte_->texto(linha_, coluna_);
            fonte_.reset();
        }
        return texto_;
    }

    mutable std::shared_ptr<const db::CelulasSobDemanda> fonte_;
    mutable QString texto_;
    int linha_ = 0;
    int coluna_ = 0;
    Grade::Alinhamento alinhamento_;
    mutable int exibido_ = kPorSaber; // the alignment the text gives, once worked out
    bool proprio_ = false;  // the text was set since: it is the item's own
    bool alinhada_ = false; // so was the alignment
};

[[noreturn]] void foraDaGrade(int linha, int coluna)
{
    throw std::out_of_range("grid cell (" + std::to_string(linha) + ", " + std::to_string(coluna) + ") out of range");
}

} // namespace

Grade::Grade(QWidget *pai) : QTableWidget(pai)
{
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    // A width the user drags becomes the column's width in twips (larguraColuna).
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int coluna, int, int novo) {
        if (redimensionandoPorCodigo_ || novo <= 0 || coluna >= static_cast<int>(twips_.size()))
            return;
        twips_[static_cast<size_t>(coluna)] = novo * 1440 / 96;
    });
    // A value the user types reads as the grid's own do.
    connect(this, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        QTableWidgetItem *item = QTableWidget::item(linha, coluna);
        const auto *sobDemanda = dynamic_cast<const CelulaSobDemanda *>(item);
        if (item && coluna < static_cast<int>(alinhamentos_.size()) && !(sobDemanda && sobDemanda->alinhaSozinha()))
            realinhar(item, coluna);
    });
    // A heading set or changed (definirTexto on row 0, limpar) widens its column
    // when it needs to. Filling rows changes no heading: the fill stays one pass.
    connect(model(), &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o, int primeira, int ultima) {
        if (o != Qt::Horizontal)
            return;
        const int n = std::min(columnCount(), static_cast<int>(twips_.size()));
        for (int c = std::max(primeira, 0); c <= ultima && c < n; ++c)
            mostrarLargura(c);
    });
}

void Grade::changeEvent(QEvent *e)
{
    QTableWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        for (int c = 0, n = std::min(columnCount(), static_cast<int>(twips_.size())); c < n; ++c)
            mostrarLargura(c);
}

void Grade::ajustarVetores()
{
    const auto n = static_cast<size_t>(columnCount());
    twips_.resize(n, -1);
    alinhamentos_.resize(n, ALINHAMENTO_PADRAO);
}

void Grade::definirLinhas(int total)
{
    setRowCount(std::max(total, 1) - 1);
}

void Grade::definirColunas(int total)
{
    const int antes = columnCount();
    total = std::max(total, 0);
    setColumnCount(total);
    // Without a heading item Qt would number the columns; the old grid showed them blank.
    for (int c = antes; c < total; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem());
    ajustarVetores();
}

Qt::ItemFlags Grade::flagsCelula() const
{
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editavel_)
        f |= Qt::ItemIsEditable;
    return f;
}

QTableWidgetItem *Grade::novaCelula(int coluna, const QString &texto) const
{
    auto *item = new QTableWidgetItem(texto);
    item->setFlags(flagsCelula());
    if (const auto a = alinhamentoExibido(alinhamentos_[static_cast<size_t>(coluna)], texto))
        item->setTextAlignment(*a);
    return item;
}

void Grade::realinhar(QTableWidgetItem *item, int coluna) const
{
    const Alinhamento a = alinhamentos_[static_cast<size_t>(coluna)];
    const std::optional<Qt::Alignment> exibido = alinhamentoExibido(a, item->text());
    const QVariant atual = item->data(Qt::TextAlignmentRole);
    // Only a change is written: a cell the user edits is realigned without a loop.
    if (exibido) {
        if (atual.toInt() != static_cast<int>(*exibido))
            item->setTextAlignment(*exibido);
    } else if (atual.isValid() && atual.toInt() != static_cast<int>(paraQt(a))) {
        item->setData(Qt::TextAlignmentRole, QVariant());
    }
}

QString Grade::texto(int linha, int coluna) const
{
    if (linha < 0 || linha > rowCount() || coluna < 0 || coluna >= columnCount())
        foraDaGrade(linha, coluna);
    const QTableWidgetItem *item = linha == 0 ? horizontalHeaderItem(coluna) : QTableWidget::item(linha - 1, coluna);
    return item ? item->text() : QString();
}

void Grade::definirTexto(int linha, int coluna, const QString &texto)
{
    if (linha < 0 || linha > rowCount() || coluna < 0 || coluna >= columnCount())
        foraDaGrade(linha, coluna);
    if (linha == 0) {
        if (QTableWidgetItem *h = horizontalHeaderItem(coluna))
            h->setText(texto);
        else
            setHorizontalHeaderItem(coluna, new QTableWidgetItem(texto));
        return;
    }
    if (QTableWidgetItem *item = QTableWidget::item(linha - 1, coluna)) {
        item->setText(texto);
        realinhar(item, coluna);
    } else {
        setItem(linha - 1, coluna, novaCelula(coluna, texto));
    }
}

QStringList Grade::textosLinha(int linha) const
{
    QStringList r;
    r.reserve(columnCount());
    for (int c = 0; c < columnCount(); ++c)
        r.append(texto(linha, c));
    return r;
}

int Grade::twipsParaPixels(int twips)
{
    return (twips * 96 + 720) / 1440;
}

void Grade::definirLarguraColuna(int coluna, int twips)
{
    if (coluna < 0 || coluna >= columnCount())
        foraDaGrade(0, coluna);
    twips_[static_cast<size_t>(coluna)] = twips;
    const QScopedValueRollback porCodigo(redimensionandoPorCodigo_, true);
    setColumnHidden(coluna, twips == 0);
    mostrarLargura(coluna);
}

int Grade::larguraCabecalho(int coluna) const
{
    const QTableWidgetItem *h = horizontalHeaderItem(coluna);
    if (!h || h->text().isEmpty())
        return 0;
    // As the heading measures its sections, without its minimum section size. A
    // heading's width depends on its text, the heading's font and style alone:
    // the widths measured are kept by those, for every grid and layout after.
    const QHeaderView *cab = horizontalHeader();
    const QString chave = cab->font().key() + u'\x1f' + cab->style()->name() + u'\x1f'
        + QString::number(quintptr(cab->style()), 16) + u'\x1f' + QString::number(int(cab->layoutDirection()))
        + u'\x1f' + h->text();
    static QHash<QString, int> medidas;
    if (const auto m = medidas.constFind(chave); m != medidas.cend())
        return *m;
    QStyleOptionHeader opcao;
    opcao.initFrom(cab);
    opcao.orientation = Qt::Horizontal;
    opcao.section = coluna;
    opcao.text = h->text();
    const int largura = cab->style()->sizeFromContents(QStyle::CT_HeaderSection, &opcao, QSize(), cab).width();
    if (medidas.size() < 20000)
        medidas.insert(chave, largura);
    return largura;
}

// The width shown: the one in twips (or the default), widened to the heading.
void Grade::mostrarLargura(int coluna)
{
    const int twips = twips_[static_cast<size_t>(coluna)];
    if (twips == 0)
        return;
    const int pixels = twips < 0 ? horizontalHeader()->defaultSectionSize() : twipsParaPixels(twips);
    const QScopedValueRollback porCodigo(redimensionandoPorCodigo_, true);
    setColumnWidth(coluna, std::max(pixels, larguraCabecalho(coluna)));
}

void Grade::alargarAoConteudo(std::initializer_list<int> colunas)
{
    const QScopedValueRollback porCodigo(redimensionandoPorCodigo_, true);
    for (const int c : colunas) {
        const int largura = columnWidth(c);
        resizeColumnToContents(c);
        setColumnWidth(c, std::max(largura, columnWidth(c)));
    }
}

int Grade::larguraColuna(int coluna) const
{
    if (coluna < 0 || coluna >= columnCount())
        foraDaGrade(0, coluna);
    return twips_[static_cast<size_t>(coluna)];
}

void Grade::definirCabecalhos(std::span<const Cabecalho> colunas)
{
    limparDados();
    const int n = static_cast<int>(colunas.size());
    setColumnCount(n);
    {
        // The headings are written quietly and the heading told once; each column
        // is then shown at its width once, rather than at every notice of a heading.
        const QSignalBlocker quieto(model());
        for (int c = 0; c < n; ++c) {
            const QString titulo = colunas[static_cast<size_t>(c)].titulo.toString();
            if (QTableWidgetItem *h = horizontalHeaderItem(c))
                h->setText(titulo);
            else
                setHorizontalHeaderItem(c, new QTableWidgetItem(titulo));
        }
    }
    ajustarVetores();
    if (n > 0)
        horizontalHeader()->headerDataChanged(Qt::Horizontal, 0, n - 1);
    for (int c = 0; c < n; ++c) {
        const Cabecalho &h = colunas[static_cast<size_t>(c)];
        definirLarguraColuna(c, h.largura);
        definirAlinhamentoColuna(c, h.alinhamento);
    }
}

void Grade::montarDeNovo(std::span<const Cabecalho> colunas)
{
    setVisible(false);
    limpar();
    setVisible(true);
    definirCabecalhos(colunas);
    definirLinhaAtual(0);
    definirColunaAtual(0);
}

void Grade::definirAlinhamentoColuna(int coluna, Alinhamento alinhamento)
{
    if (coluna < 0 || coluna >= columnCount())
        foraDaGrade(0, coluna);
    alinhamentos_[static_cast<size_t>(coluna)] = alinhamento;
    if (rowCount() == 0)
        return;
    const bool desenhava = updatesEnabled();
    setUpdatesEnabled(false);
    {
        const QSignalBlocker quieto(model());
        for (int r = 0; r < rowCount(); ++r)
            if (QTableWidgetItem *item = QTableWidget::item(r, coluna))
                item->setTextAlignment(alinhamentoExibido(alinhamento, item->text()).value_or(paraQt(alinhamento)));
    }
    Q_EMIT model()->dataChanged(model()->index(0, coluna), model()->index(rowCount() - 1, coluna));
    setUpdatesEnabled(desenhava);
}

void Grade::definirAlinhamentoCelula(int linha, int coluna, Alinhamento alinhamento)
{
    if (linha < 1 || linha > rowCount() || coluna < 0 || coluna >= columnCount())
        foraDaGrade(linha, coluna);
    QTableWidgetItem *item = QTableWidget::item(linha - 1, coluna);
    if (!item) {
        item = novaCelula(coluna, QString());
        setItem(linha - 1, coluna, item);
    }
    {
        // Quiet, or the change notice would realign the cell by its column; the
        // view is told to draw it again instead.
        const QSignalBlocker quieto(model());
        item->setTextAlignment(alinhamentoExibido(alinhamento, item->text()).value_or(paraQt(alinhamento)));
    }
    update(model()->index(linha - 1, coluna));
}

Grade::Alinhamento Grade::alinhamentoColuna(int coluna) const
{
    if (coluna < 0 || coluna >= columnCount())
        foraDaGrade(0, coluna);
    return alinhamentos_[static_cast<size_t>(coluna)];
}

int Grade::linhaAtual() const
{
    return currentRow() >= 0 ? currentRow() + 1 : 0;
}

void Grade::definirLinhaAtual(int linha)
{
    if (linha <= 0 || linha > rowCount()) {
        setCurrentCell(-1, -1);
        return;
    }
    setCurrentCell(linha - 1, std::max(currentColumn(), 0));
}

int Grade::colunaAtual() const
{
    return std::max(currentColumn(), 0);
}

void Grade::definirColunaAtual(int coluna)
{
    if (currentRow() >= 0 && coluna >= 0 && coluna < columnCount())
        setCurrentCell(currentRow(), coluna);
}

QList<int> Grade::linhasSelecionadas() const
{
    std::set<int> linhas;
    for (const QItemSelectionRange &faixa : selectionModel()->selection())
        for (int r = faixa.top(); r <= faixa.bottom(); ++r)
            linhas.insert(r + 1);
    return QList<int>(linhas.begin(), linhas.end());
}

void Grade::selecionarLinha(int linha)
{
    if (linha < 1 || linha > rowCount())
        foraDaGrade(linha, 0);
    selectRow(linha - 1);
}

void Grade::permitirSelecaoMultipla(bool multipla)
{
    setSelectionMode(multipla ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void Grade::limpar()
{
    clearContents();
    for (int c = 0; c < columnCount(); ++c)
        if (QTableWidgetItem *h = horizontalHeaderItem(c))
            h->setText(QString());
}

int Grade::adicionarLinha(const QStringList &celulas)
{
    adicionarLinhas({celulas});
    return rowCount();
}

// Appends `novas` rows in one pass, each cell from celula(row, column) (nullptr
// for none): drawing suspended and the model quiet until the end.
template <typename F>
void Grade::preencherLinhas(int novas, int colunasFonte, F celula)
{
    const int primeira = rowCount();
    const int nCols = columnCount();
    const int n = std::min(nCols, colunasFonte);
    const bool desenhava = updatesEnabled();
    setUpdatesEnabled(false);
    setRowCount(primeira + novas);
    {
        // One notice at the end rather than one per cell.
        const QSignalBlocker quieto(model());
        for (int i = 0; i < novas; ++i)
            for (int c = 0; c < n; ++c)
                if (QTableWidgetItem *item = celula(i, c))
                    setItem(primeira + i, c, item);
    }
    if (nCols > 0)
        Q_EMIT model()->dataChanged(model()->index(primeira, 0), model()->index(primeira + novas - 1, nCols - 1));
    setUpdatesEnabled(desenhava);
}

void Grade::adicionarLinhas(const std::vector<QStringList> &linhas)
{
    if (linhas.empty())
        return;
    std::vector<std::unique_ptr<QTableWidgetItem>> modelos;
    for (int c = 0; c < columnCount(); ++c)
        modelos.emplace_back(novaCelula(c, QString()));
    preencherLinhas(static_cast<int>(linhas.size()), columnCount(), [&](int i, int c) -> QTableWidgetItem * {
        const QStringList &celulas = linhas[static_cast<size_t>(i)];
        if (c >= celulas.size() || celulas[c].isEmpty())
            return nullptr;
        return new CelulaSobDemanda(*modelos[static_cast<size_t>(c)], alinhamentos_[static_cast<size_t>(c)], celulas[c]);
    });
}

void Grade::adicionarLinhas(const db::LinhasSobDemanda &linhas)
{
    const std::shared_ptr<const db::CelulasSobDemanda> &fonte = linhas.celulas();
    if (linhas.empty())
        return;
    std::vector<std::unique_ptr<QTableWidgetItem>> modelos;
    for (int c = 0; c < columnCount(); ++c)
        modelos.emplace_back(novaCelula(c, QString()));
    preencherLinhas(fonte->linhas(), fonte->colunas(), [&](int i, int c) -> QTableWidgetItem * {
        return fonte->temTexto(i, c) ? new CelulaSobDemanda(*modelos[static_cast<size_t>(c)],
                                                            alinhamentos_[static_cast<size_t>(c)], fonte, i, c)
                                     : nullptr;
    });
}

void Grade::definirCorLinha(int linha, const QColor &cor)
{
    definirCorLinha(linha, cor, QColor());
}

void Grade::definirCorLinha(int linha, const QColor &cor, const QColor &texto)
{
    if (linha < 1 || linha > rowCount())
        foraDaGrade(linha, 0);
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem *item = QTableWidget::item(linha - 1, c);
        if (!item) {
            item = novaCelula(c, QString());
            setItem(linha - 1, c, item);
        }
        item->setBackground(cor);
        if (texto.isValid())
            item->setForeground(texto);
    }
}

int Grade::adicionarLinhasLimitado(const std::vector<QStringList> &linhas, int limite, int avisado)
{
    if (static_cast<qint64>(linhas.size()) <= limite) {
        adicionarLinhas(linhas);
        return static_cast<int>(linhas.size());
    }
    adicionarLinhas(std::vector<QStringList>(linhas.begin(), linhas.begin() + limite));
    avisarLimite(avisado > 0 ? avisado : limite, this);
    return limite;
}

void Grade::definirEditavel(bool editavel)
{
    editavel_ = editavel;
    setEditTriggers(editavel ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
    const QSignalBlocker quieto(model());
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem *item = QTableWidget::item(r, c))
                item->setFlags(flagsCelula());
}

QString Grade::textoContagem(qint64 quantidade)
{
    return QStringLiteral("Foram selecionados >> ") + QString::number(quantidade) + QStringLiteral(" Items");
}

QString Grade::textoLimite(int limite)
{
    return QStringLiteral("LIMITE DE PESQUISA POR USUARIO ") + QString::number(limite)
        + QStringLiteral(" ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM");
}

void Grade::avisarLimite(int limite, QWidget *pai)
{
    MSG(textoLimite(limite), QString(), pai);
}

} // namespace arv::ui
