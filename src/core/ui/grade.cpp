#include "core/ui/grade.h"

#include "core/ui/mensagens.h"

#include <QColor>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QAbstractTableModel>
#include <QBrush>
#include <QItemSelectionModel>
#include <QPainter>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QScrollBar>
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

// The program's style, but for the colour of the rules between a grid's cells.
class EstiloLinhasGrade final : public QProxyStyle {
public:
    explicit EstiloLinhasGrade(QRgb cor) : cor_(cor) {}
    int styleHint(StyleHint dica, const QStyleOption *opcao, const QWidget *w, QStyleHintReturn *r) const override
    {
        if (dica == SH_Table_GridLineColor)
            return static_cast<int>(cor_);
        return QProxyStyle::styleHint(dica, opcao, w, r);
    }

private:
    QRgb cor_;
};

// One style per colour for the program's life: grids come and go, and a widget
// never owns the style it is given. Kept past the exit, when widgets may still
// be going.
QStyle *estiloLinhasGrade(QRgb cor)
{
    static auto *const estilos = new QHash<QRgb, EstiloLinhasGrade *>;
    EstiloLinhasGrade *&e = (*estilos)[cor];
    if (!e)
        e = new EstiloLinhasGrade(cor);
    return e;
}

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


// What a cell shows of its alignment: its own when it was given one, else its
// column's, by the rule above.
QVariant alinhamentoDaCelula(Grade::Alinhamento coluna, const Grade::Alinhamento *propria, QStringView texto)
{
    if (propria)
        return static_cast<int>(alinhamentoExibido(*propria, texto).value_or(paraQt(*propria)));
    const std::optional<Qt::Alignment> a = alinhamentoExibido(coluna, texto);
    return a ? QVariant(static_cast<int>(*a)) : QVariant();
}

[[noreturn]] void foraDaGrade(int linha, int coluna)
{
    throw std::out_of_range("grid cell (" + std::to_string(linha) + ", " + std::to_string(coluna) + ") out of range");
}

} // namespace

// The cells of a grid. A data row holds its texts as one list: the list the
// screen gave, shared, or the texts made on demand from its source, each the
// first time it is shown or read. Colours are a row's, as the screens paint
// them; a cell's own alignment is the rare exception and kept beside its row.
class ModeloGrade final : public QAbstractTableModel {
public:
    struct Linha {
        QStringList textos;
        // Cells not yet made come from here (row `indice` of it).
        std::shared_ptr<const db::CelulasSobDemanda> fonte;
        int indice = 0;
        // Cells the row holds, from column 0: the others read empty.
        int largura = 0;
        QColor fundo;
        QColor frente;
        std::vector<std::pair<int, Grade::Alinhamento>> alinhadas;
    };

    explicit ModeloGrade(QObject *pai) : QAbstractTableModel(pai) {}

    int rowCount(const QModelIndex &pai = {}) const override
    {
        return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
    }
    int columnCount(const QModelIndex &pai = {}) const override
    {
        return pai.isValid() ? 0 : static_cast<int>(titulos_.size());
    }

    QVariant data(const QModelIndex &i, int papel) const override
    {
        if (!i.isValid() || i.row() >= rowCount() || i.column() >= columnCount())
            return {};
        const Linha &l = linhas_[static_cast<size_t>(i.row())];
        switch (papel) {
        case Qt::DisplayRole:
        case Qt::EditRole: return texto(i.row(), i.column());
        case Qt::TextAlignmentRole:
            return alinhamentoDaCelula(alinhamentos_[static_cast<size_t>(i.column())], propria(l, i.column()),
                                       texto(i.row(), i.column()));
        case Qt::BackgroundRole: return l.fundo.isValid() ? QVariant(QBrush(l.fundo)) : QVariant();
        case Qt::ForegroundRole: return l.frente.isValid() ? QVariant(QBrush(l.frente)) : QVariant();
        default: return {};
        }
    }

    bool setData(const QModelIndex &i, const QVariant &valor, int papel) override
    {
        if (!i.isValid() || (papel != Qt::EditRole && papel != Qt::DisplayRole))
            return false;
        escrever(i.row(), i.column(), valor.toString());
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        if (!i.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (editavel)
            f |= Qt::ItemIsEditable;
        return f;
    }

    // A column without heading text shows blank, not a number.
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override
    {
        if (o != Qt::Horizontal || papel != Qt::DisplayRole || secao < 0 || secao >= titulos_.size())
            return {};
        return titulos_[secao];
    }

    const QString &texto(int linha, int coluna) const
    {
        Linha &l = linhas_[static_cast<size_t>(linha)];
        if (coluna >= l.largura)
            return vazio_;
        if (l.fonte) {
            if (!l.fonte->temTexto(l.indice, coluna))
                return vazio_;
            if (l.textos.isEmpty())
                l.textos.resize(l.largura);
            QString &t = l.textos[coluna];
            // A cell with text never reads empty once made: a null one is still to make.
            if (t.isNull())
                t = l.fonte->texto(l.indice, coluna);
            return t;
        }
        return l.textos.at(coluna);
    }

    // A text written into a cell: the cell's own from then on, with its column's alignment.
    void escrever(int linha, int coluna, const QString &t)
    {
        Linha &l = linhas_[static_cast<size_t>(linha)];
        fazerTodas(l);
        if (coluna >= l.largura) {
            // Past the cells the row holds: the ones between read empty.
            l.textos.resize(l.largura);
            l.textos.resize(coluna + 1);
            l.largura = coluna + 1;
        }
        l.textos[coluna] = t;
        std::erase_if(l.alinhadas, [coluna](const auto &a) { return a.first == coluna; });
        const QModelIndex i = index(linha, coluna);
        Q_EMIT dataChanged(i, i);
    }

    void alinharCelula(int linha, int coluna, Grade::Alinhamento a)
    {
        Linha &l = linhas_[static_cast<size_t>(linha)];
        std::erase_if(l.alinhadas, [coluna](const auto &p) { return p.first == coluna; });
        l.alinhadas.emplace_back(coluna, a);
        const QModelIndex i = index(linha, coluna);
        Q_EMIT dataChanged(i, i, {Qt::TextAlignmentRole});
    }

    void colorirLinha(int linha, const QColor *fundo, const QColor *frente)
    {
        Linha &l = linhas_[static_cast<size_t>(linha)];
        if (fundo)
            l.fundo = *fundo;
        if (frente)
            l.frente = *frente;
        if (columnCount() > 0)
            Q_EMIT dataChanged(index(linha, 0), index(linha, columnCount() - 1),
                               {Qt::BackgroundRole, Qt::ForegroundRole});
    }

    const Linha &linha(int i) const { return linhas_[static_cast<size_t>(i)]; }

    void definirTitulo(int coluna, const QString &t, bool avisar)
    {
        titulos_[coluna] = t;
        if (avisar)
            Q_EMIT headerDataChanged(Qt::Horizontal, coluna, coluna);
    }
    const QString &titulo(int coluna) const { return titulos_.at(coluna); }

    void definirAlinhamento(int coluna, Grade::Alinhamento a)
    {
        alinhamentos_[static_cast<size_t>(coluna)] = a;
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0, coluna), index(rowCount() - 1, coluna), {Qt::TextAlignmentRole});
    }
    Grade::Alinhamento alinhamento(int coluna) const { return alinhamentos_[static_cast<size_t>(coluna)]; }

    void definirLinhas(int total)
    {
        const int atual = rowCount();
        if (total > atual) {
            beginInsertRows({}, atual, total - 1);
            linhas_.resize(static_cast<size_t>(total));
            endInsertRows();
        } else if (total < atual) {
            beginRemoveRows({}, total, atual - 1);
            linhas_.erase(linhas_.begin() + total, linhas_.end());
            endRemoveRows();
        }
    }

    void definirColunas(int total)
    {
        const int atual = columnCount();
        if (total > atual) {
            beginInsertColumns({}, atual, total - 1);
            titulos_.resize(total);
            alinhamentos_.resize(static_cast<size_t>(total), Grade::ALINHAMENTO_PADRAO);
            endInsertColumns();
        } else if (total < atual) {
            beginRemoveColumns({}, total, atual - 1);
            titulos_.resize(total);
            alinhamentos_.resize(static_cast<size_t>(total));
            // The cells of the columns taken away go with them.
            for (Linha &l : linhas_) {
                l.largura = std::min(l.largura, total);
                std::erase_if(l.alinhadas, [total](const auto &a) { return a.first >= total; });
            }
            endRemoveColumns();
        }
    }

    // Appends `novas` rows, each made by fazer(row, Linha &), told once.
    template <typename F>
    void acrescentar(int novas, F fazer)
    {
        if (novas <= 0)
            return;
        const int primeira = rowCount();
        beginInsertRows({}, primeira, primeira + novas - 1);
        linhas_.resize(linhas_.size() + static_cast<size_t>(novas));
        for (int i = 0; i < novas; ++i)
            fazer(i, linhas_[static_cast<size_t>(primeira + i)]);
        endInsertRows();
    }

    // Every text erased, headings included, with the rows' colours and alignments.
    void limpar()
    {
        beginResetModel();
        for (Linha &l : linhas_)
            l = Linha();
        for (QString &t : titulos_)
            t.clear();
        endResetModel();
        if (columnCount() > 0)
            Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }

    bool editavel = false;

private:
    static const Grade::Alinhamento *propria(const Linha &l, int coluna)
    {
        for (const auto &a : l.alinhadas)
            if (a.first == coluna)
                return &a.second;
        return nullptr;
    }

    // The row's cells made from its source, which it no longer needs.
    void fazerTodas(Linha &l) const
    {
        if (!l.fonte)
            return;
        if (l.textos.isEmpty())
            l.textos.resize(l.largura);
        for (int c = 0; c < l.largura; ++c)
            if (l.textos[c].isNull() && l.fonte->temTexto(l.indice, c))
                l.textos[c] = l.fonte->texto(l.indice, c);
        l.fonte.reset();
    }

    // Cells are made when read, from a const grid.
    mutable std::vector<Linha> linhas_;
    QStringList titulos_;
    std::vector<Grade::Alinhamento> alinhamentos_;
    const QString vazio_;
};

Grade::Grade(QWidget *pai) : QTableView(pai), modelo_(new ModeloGrade(this))
{
    setModel(modelo_);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { Q_EMIT cellClicked(i.row(), i.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { Q_EMIT cellDoubleClicked(i.row(), i.column()); });
    // A width the user drags becomes the column's width in twips (larguraColuna).
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int coluna, int, int novo) {
        if (redimensionandoPorCodigo_ || novo <= 0 || coluna >= static_cast<int>(twips_.size()))
            return;
        twips_[static_cast<size_t>(coluna)] = novo * 1440 / 96;
    });
    // A heading set or changed (definirTexto on row 0, limpar) widens its column
    // when it needs to. Filling rows changes no heading: the fill stays one pass.
    connect(modelo_, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o, int primeira, int ultima) {
        if (o != Qt::Horizontal)
            return;
        const int n = std::min(colunas(), static_cast<int>(twips_.size()));
        for (int c = std::max(primeira, 0); c <= ultima && c < n; ++c)
            mostrarLargura(c);
    });
}

void Grade::definirCorAreaVazia(const QColor &cor)
{
    if (cor.isValid())
        corAreaVazia_ = cor.rgba();
    else
        corAreaVazia_.reset();
    viewport()->update();
}

void Grade::definirCorLinhasGrade(const QColor &cor)
{
    estiloLinhas_ = estiloLinhasGrade(cor.rgba());
    setStyle(estiloLinhas_);
    if (fixa_)
        fixa_->setStyle(estiloLinhas_);
}

void Grade::paintEvent(QPaintEvent *e)
{
    if (corAreaVazia_) {
        // Only what lies beyond the cells is painted.
        const QRect area = viewport()->rect();
        int direita = 0, fundo = 0;
        if (const int n = colunas(); n > 0)
            direita = columnViewportPosition(n - 1) + columnWidth(n - 1);
        if (const int n = linhasDados(); n > 0)
            fundo = rowViewportPosition(n - 1) + rowHeight(n - 1);
        direita = std::clamp(direita, 0, area.width());
        fundo = std::clamp(fundo, 0, area.height());
        QPainter p(viewport());
        const QColor cor = QColor::fromRgba(*corAreaVazia_);
        if (direita < area.width())
            p.fillRect(QRect(direita, 0, area.width() - direita, area.height()), cor);
        if (fundo < area.height() && direita > 0)
            p.fillRect(QRect(0, fundo, direita, area.height() - fundo), cor);
    }
    QTableView::paintEvent(e);
}

void Grade::changeEvent(QEvent *e)
{
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        for (int c = 0, n = std::min(colunas(), static_cast<int>(twips_.size())); c < n; ++c)
            mostrarLargura(c);
    if (fixa_ && (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange)) {
        fixa_->setFont(font());
        QPalette p = palette();
        p.setBrush(QPalette::Base, p.button());
        fixa_->setPalette(p);
    }
}

// A second view of the same cells over column 0: it shares the model, the
// selection and the row heights, and only scrolls up and down with the grid.
void Grade::fixarPrimeiraColuna()
{
    if (fixa_)
        return;
    fixa_ = new QTableView(this);
    fixa_->setObjectName(objectName() + QStringLiteral("_FIXA"));
    // Screens may rename a shared grid after making it.
    connect(this, &QObject::objectNameChanged, fixa_,
            [this](const QString &nome) { fixa_->setObjectName(nome + QStringLiteral("_FIXA")); });
    fixa_->setModel(modelo_);
    fixa_->setSelectionModel(selectionModel());
    fixa_->setFocusPolicy(Qt::NoFocus);
    fixa_->setFrameShape(QFrame::NoFrame);
    fixa_->verticalHeader()->hide();
    fixa_->horizontalHeader()->setHighlightSections(false);
    fixa_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixa_->setSelectionBehavior(selectionBehavior());
    fixa_->setSelectionMode(selectionMode());
    fixa_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fixa_->setWordWrap(false);
    fixa_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixa_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixa_->setVerticalScrollMode(verticalScrollMode());
    fixa_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // Sideways the grid moves by pixels, so the column beside the fixed one is never
    // kept beneath it.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    fixa_->setFont(font());
    if (estiloLinhas_)
        fixa_->setStyle(estiloLinhas_);
    QPalette p = palette();
    p.setBrush(QPalette::Base, p.button());
    fixa_->setPalette(p);
    viewport()->stackUnder(fixa_);
    mostrarSoPrimeiraNaFixa();
    connect(fixa_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { Q_EMIT cellClicked(i.row(), i.column()); });
    connect(fixa_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { Q_EMIT cellDoubleClicked(i.row(), i.column()); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, fixa_, [this](int coluna, int, int novo) {
        if (coluna != 0)
            return;
        fixa_->setColumnWidth(0, novo);
        posicionarFixa();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, fixa_, [this](int linha, int, int novo) {
        fixa_->setRowHeight(linha, novo);
        posicionarFixa();
    });
    // Rows come and go: the fixed column ends where they end.
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, fixa_, [this] { posicionarFixa(); });
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, fixa_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(fixa_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    // Columns come and go with each layout: the fixed view keeps column 0 alone.
    connect(modelo_, &QAbstractItemModel::columnsInserted, fixa_, [this] { mostrarSoPrimeiraNaFixa(); });
    connect(modelo_, &QAbstractItemModel::modelReset, fixa_, [this] { mostrarSoPrimeiraNaFixa(); });
    posicionarFixa();
    fixa_->show();
}

void Grade::mostrarSoPrimeiraNaFixa()
{
    for (int c = 0; c < modelo_->columnCount(); ++c)
        fixa_->setColumnHidden(c, c != 0);
    if (modelo_->columnCount() > 0)
        fixa_->setColumnWidth(0, columnWidth(0));
    posicionarFixa();
}

// Over column 0 as the grid draws it: its heading beside the grid's own (or none
// when the grid shows no headings), its cells beside the viewport's.
void Grade::posicionarFixa()
{
    const int largura = isColumnHidden(0) || colunas() == 0 ? 0 : std::min(columnWidth(0), viewport()->width());
    fixa_->setVisible(largura > 0);
    const bool cabecalho = !horizontalHeader()->isHidden();
    fixa_->horizontalHeader()->setVisible(cabecalho);
    const int alturaCabecalho = cabecalho ? horizontalHeader()->height() : 0;
    fixa_->horizontalHeader()->setFixedHeight(alturaCabecalho);
    // Below the last row the grid's own empty area shows, as under every other column.
    const QRect area = viewport()->geometry();
    const int altura = std::min(area.height(), verticalHeader()->length());
    fixa_->setGeometry(area.x(), area.y() - alturaCabecalho, largura, altura + alturaCabecalho);
}

void Grade::updateGeometries()
{
    QTableView::updateGeometries();
    if (fixa_)
        posicionarFixa();
}

void Grade::scrollTo(const QModelIndex &indice, ScrollHint dica)
{
    // Column 0 is always in view beside the fixed column: going to it (a click there,
    // a row made current) moves the grid up or down only.
    // So does a cell made current without a sideways scroll, until another is current.
    const bool soVertical = indice.isValid() && indice == semRolarLado_;
    if (soVertical || (fixa_ && fixa_->isVisible() && indice.isValid() && indice.column() == 0)) {
        const int lado = horizontalScrollBar()->value();
        QTableView::scrollTo(indice, dica);
        horizontalScrollBar()->setValue(lado);
        return;
    }
    QTableView::scrollTo(indice, dica);
    // A cell scrolled to beneath the fixed column is brought out from under it.
    if (!fixa_ || !indice.isValid() || indice.column() == 0)
        return;
    const int esquerda = columnViewportPosition(indice.column());
    const int coberta = columnWidth(0);
    if (esquerda < coberta)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + esquerda - coberta);
}

int Grade::linhasDados() const
{
    return modelo_->rowCount();
}

int Grade::colunas() const
{
    return modelo_->columnCount();
}

void Grade::ajustarVetores()
{
    twips_.resize(static_cast<size_t>(colunas()), -1);
}

void Grade::verificarCelula(int linha, int coluna) const
{
    if (linha < 0 || linha > linhasDados() || coluna < 0 || coluna >= colunas())
        foraDaGrade(linha, coluna);
}

void Grade::definirLinhas(int total)
{
    modelo_->definirLinhas(std::max(total, 1) - 1);
}

void Grade::definirColunas(int total)
{
    modelo_->definirColunas(std::max(total, 0));
    ajustarVetores();
}

QString Grade::texto(int linha, int coluna) const
{
    verificarCelula(linha, coluna);
    return linha == 0 ? modelo_->titulo(coluna) : modelo_->texto(linha - 1, coluna);
}

void Grade::definirTexto(int linha, int coluna, const QString &texto)
{
    verificarCelula(linha, coluna);
    if (linha == 0)
        modelo_->definirTitulo(coluna, texto, true);
    else
        modelo_->escrever(linha - 1, coluna, texto);
}

QStringList Grade::textosLinha(int linha) const
{
    QStringList r;
    r.reserve(colunas());
    for (int c = 0; c < colunas(); ++c)
        r.append(texto(linha, c));
    return r;
}

int Grade::twipsParaPixels(int twips)
{
    return (twips * 96 + 720) / 1440;
}

void Grade::definirLarguraColuna(int coluna, int twips)
{
    if (coluna < 0 || coluna >= colunas())
        foraDaGrade(0, coluna);
    twips_[static_cast<size_t>(coluna)] = twips;
    const QScopedValueRollback porCodigo(redimensionandoPorCodigo_, true);
    setColumnHidden(coluna, twips == 0);
    mostrarLargura(coluna);
}

int Grade::larguraCabecalho(int coluna) const
{
    const QString &titulo = modelo_->titulo(coluna);
    if (titulo.isEmpty())
        return 0;
    // As the heading measures its sections, without its minimum section size. A
    // heading's width depends on its text, the heading's font and style alone:
    // the widths measured are kept by those, for every grid and layout after.
    const QHeaderView *cab = horizontalHeader();
    ChaveMedida &k = chaveMedida_;
    if (k.texto.isEmpty() || k.estilo != cab->style() || k.direcao != cab->layoutDirection()
        || !(k.fonte == cab->font()) || k.fonte.resolveMask() != cab->font().resolveMask()) {
        k.fonte = cab->font();
        k.estilo = cab->style();
        k.direcao = cab->layoutDirection();
        k.texto = k.fonte.key() + u'\x1f' + k.estilo->name() + u'\x1f' + QString::number(quintptr(k.estilo), 16)
            + u'\x1f' + QString::number(int(k.direcao)) + u'\x1f';
    }
    const QString chave = k.texto + titulo;
    static QHash<QString, int> medidas;
    if (const auto m = medidas.constFind(chave); m != medidas.cend())
        return *m;
    QStyleOptionHeader opcao;
    opcao.initFrom(cab);
    opcao.orientation = Qt::Horizontal;
    opcao.section = coluna;
    opcao.text = titulo;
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
    if (coluna < 0 || coluna >= colunas())
        foraDaGrade(0, coluna);
    return twips_[static_cast<size_t>(coluna)];
}

void Grade::definirCabecalhos(std::span<const Cabecalho> colunas)
{
    limparDados();
    const int n = static_cast<int>(colunas.size());
    definirColunas(n);
    // The headings are written quietly and the heading told once; each column
    // is then shown at its width once, rather than at every notice of a heading.
    for (int c = 0; c < n; ++c)
        modelo_->definirTitulo(c, colunas[static_cast<size_t>(c)].titulo.toString(), false);
    if (n > 0)
        Q_EMIT modelo_->headerDataChanged(Qt::Horizontal, 0, n - 1);
    for (int c = 0; c < n; ++c) {
        const Cabecalho &h = colunas[static_cast<size_t>(c)];
        definirLarguraColuna(c, h.largura);
        definirAlinhamentoColuna(c, h.alinhamento);
    }
}

void Grade::montarDeNovo(std::span<const Cabecalho> colunas)
{
    setVisible(false);
    // The rows go first: erasing their texts one by one would be work thrown away.
    limparDados();
    limpar();
    setVisible(true);
    definirCabecalhos(colunas);
    definirLinhaAtual(0);
    definirColunaAtual(0);
}

void Grade::definirAlinhamentoColuna(int coluna, Alinhamento alinhamento)
{
    if (coluna < 0 || coluna >= colunas())
        foraDaGrade(0, coluna);
    modelo_->definirAlinhamento(coluna, alinhamento);
}

void Grade::definirAlinhamentoCelula(int linha, int coluna, Alinhamento alinhamento)
{
    if (linha < 1 || linha > linhasDados() || coluna < 0 || coluna >= colunas())
        foraDaGrade(linha, coluna);
    modelo_->alinharCelula(linha - 1, coluna, alinhamento);
}

Grade::Alinhamento Grade::alinhamentoColuna(int coluna) const
{
    if (coluna < 0 || coluna >= colunas())
        foraDaGrade(0, coluna);
    return modelo_->alinhamento(coluna);
}

int Grade::linhaAtual() const
{
    return currentIndex().isValid() ? currentIndex().row() + 1 : 0;
}

void Grade::definirLinhaAtual(int linha)
{
    if (linha <= 0 || linha > linhasDados()) {
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentIndex(modelo_->index(linha - 1, std::max(currentIndex().column(), 0)));
}

int Grade::colunaAtual() const
{
    return std::max(currentIndex().column(), 0);
}

void Grade::definirColunaAtual(int coluna)
{
    if (currentIndex().isValid() && coluna >= 0 && coluna < colunas())
        setCurrentIndex(modelo_->index(currentIndex().row(), coluna));
}

void Grade::definirColunaAtualSemRolar(int coluna)
{
    if (!currentIndex().isValid() || coluna < 0 || coluna >= colunas())
        return;
    semRolarLado_ = modelo_->index(currentIndex().row(), coluna);
    setCurrentIndex(semRolarLado_);
}

void Grade::currentChanged(const QModelIndex &atual, const QModelIndex &anterior)
{
    if (atual != semRolarLado_)
        semRolarLado_ = QPersistentModelIndex();
    QTableView::currentChanged(atual, anterior);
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
    if (linha < 1 || linha > linhasDados())
        foraDaGrade(linha, 0);
    selectRow(linha - 1);
}

void Grade::permitirSelecaoMultipla(bool multipla)
{
    setSelectionMode(multipla ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (fixa_)
        fixa_->setSelectionMode(selectionMode());
}

void Grade::limpar()
{
    modelo_->limpar();
}

int Grade::adicionarLinha(const QStringList &celulas)
{
    adicionarLinhas({celulas});
    return linhasDados();
}

void Grade::adicionarLinhas(const std::vector<QStringList> &linhas)
{
    const int n = colunas();
    modelo_->acrescentar(static_cast<int>(linhas.size()), [&](int i, ModeloGrade::Linha &l) {
        const QStringList &celulas = linhas[static_cast<size_t>(i)];
        l.textos = celulas.size() > n ? celulas.first(n) : celulas;
        l.largura = static_cast<int>(l.textos.size());
    });
}

void Grade::adicionarLinhas(const db::LinhasSobDemanda &linhas)
{
    acrescentarSobDemanda(linhas, static_cast<int>(linhas.size()));
}

void Grade::acrescentarSobDemanda(const db::LinhasSobDemanda &linhas, int maximo)
{
    if (linhas.empty())
        return;
    const std::shared_ptr<const db::CelulasSobDemanda> &fonte = linhas.celulas();
    const int largura = std::min(colunas(), fonte->colunas());
    modelo_->acrescentar(std::min(fonte->linhas(), maximo), [&](int i, ModeloGrade::Linha &l) {
        l.fonte = fonte;
        l.indice = i;
        l.largura = largura;
    });
}

void Grade::definirCorLinha(int linha, const QColor &cor)
{
    definirCorLinha(linha, cor, QColor());
}

void Grade::definirCorLinha(int linha, const QColor &cor, const QColor &texto)
{
    if (linha < 1 || linha > linhasDados())
        foraDaGrade(linha, 0);
    modelo_->colorirLinha(linha - 1, &cor, texto.isValid() ? &texto : nullptr);
}

void Grade::definirCorTextoLinha(int linha, const QColor &texto)
{
    if (linha < 1 || linha > linhasDados())
        foraDaGrade(linha, 0);
    modelo_->colorirLinha(linha - 1, nullptr, &texto);
}

QColor Grade::corFundo(int linha, int coluna) const
{
    if (linha < 1)
        foraDaGrade(linha, coluna);
    verificarCelula(linha, coluna);
    return modelo_->linha(linha - 1).fundo;
}

QColor Grade::corTexto(int linha, int coluna) const
{
    if (linha < 1)
        foraDaGrade(linha, coluna);
    verificarCelula(linha, coluna);
    return modelo_->linha(linha - 1).frente;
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

int Grade::adicionarLinhasLimitado(const db::LinhasSobDemanda &linhas, int limite, int avisado)
{
    const int total = static_cast<int>(linhas.size());
    acrescentarSobDemanda(linhas, std::min(total, limite));
    if (total <= limite)
        return total;
    avisarLimite(avisado > 0 ? avisado : limite, this);
    return limite;
}

void Grade::definirEditavel(bool editavel)
{
    editavel_ = editavel;
    modelo_->editavel = editavel;
    setEditTriggers(editavel ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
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
