#include "fiscal/screens/document_view/vista_fiscal.h"

#include "core/ui/ajuda.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace arv::fiscal {

namespace kit = ui::kit;

// Where a page built on demand goes: it builds the page the first time it is
// shown (its tab made current with the view on sight), or when the view needs it.
class VistaFiscal::LugarPagina final : public QWidget {
public:
    LugarPagina(VistaFiscal &vista, std::function<QWidget *()> montar)
        : QWidget(&vista), vista_(vista), montar_(std::move(montar))
    {
        auto *v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
    }

    void montar()
    {
        if (!montar_)
            return;
        // Taken first: whatever the building asks of the view does not build it again.
        const std::function<QWidget *()> f = std::move(montar_);
        montar_ = nullptr;
        QWidget *p = f();
        layout()->addWidget(p);
        // In sight, it is laid out at once: while this place is being shown its
        // layout waits for the next turn of the event loop.
        if (isVisible()) {
            p->show();
            layout()->activate();
        }
        vista_.paginaMontada();
        vista_.depoisDeMontar();
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        // A fault of the view met while it is shown is told, not let through the event loop.
        try {
            montar();
        } catch (const std::exception &falha) {
            qCritical("%s", falha.what());
        }
        QWidget::showEvent(e);
    }

private:
    VistaFiscal &vista_;
    std::function<QWidget *()> montar_;
};

VistaFiscal::VistaFiscal(const DescritorVista &descritor, const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(descritor.area, descritor.formulario, sessao, pai),
      LBLFORMULARIO(descritor.titulo.toString()),
      descritor_(descritor)
{
    setWindowTitle(descritor.legenda.toString());
    CMBSEL->hide(); // a document shown, no action to choose
    for (const EtiquetaVista &e : descritor.etiquetas)
        if (e.numero >= 0)
            renomearProcedimento(e.numero, e.etiqueta.toString(), e.nome.toString());
    // The view's own buttons lead the row; cancel, help and exit close it.
    int proprios = 0;
    for (const BotaoVista &b : descritor.botoes) {
        QPushButton *bt = nullptr;
        if (b.nome == u"BTSAIR" || b.nome == u"BtSair")
            bt = botao(Botao::BTSAIR);
        else if (b.nome == u"BTAJUDA")
            bt = botao(Botao::BTAJUDA);
        else if (b.nome == u"BtCancelar")
            bt = botao(Botao::BtCancelar);
        else {
            bt = kit::botao(this, b.nome.toLatin1().constData(), b.legenda.toString());
            linhaBotoes()->insertWidget(proprios++, bt);
        }
        // A standard button goes by the name the view's descriptor spells.
        bt->setObjectName(b.nome.toString());
        bt->setText(b.legenda.toString());
        if (!b.dica.isEmpty())
            bt->setToolTip(b.dica.toString());
        bt->setEnabled(b.habilitado && (b.nome != u"BTAJUDA" || !descritor.ajudaAbre || ui::ajudaDisponivel()));
        bt->hide();
        botoes_.insert(b.nome.toString(), bt);
    }
    if (descritor.larguraTwips > 0)
        resize(ui::Grade::twipsParaPixels(descritor.larguraTwips), ui::Grade::twipsParaPixels(descritor.alturaTwips));
    // Every view stands at the screen's top left corner, not centred over its opener.
    move(0, 0);
}

QLabel *VistaFiscal::rotuloMontado(QStringView nome) const
{
    return rotulos_.value(nome.toString());
}

QGroupBox *VistaFiscal::quadroMontado(QStringView nome) const
{
    return quadros_.value(nome.toString());
}

QLabel *VistaFiscal::rotulo(QStringView nome) const
{
    if (QLabel *l = rotuloMontado(nome); l || porMontar_ == 0)
        return l;
    montarPaginas();
    return rotuloMontado(nome);
}

QGroupBox *VistaFiscal::quadro(QStringView nome) const
{
    if (QGroupBox *q = quadroMontado(nome); q || porMontar_ == 0)
        return q;
    montarPaginas();
    return quadroMontado(nome);
}

QWidget *VistaFiscal::paginaSobDemanda(QTabWidget *abas, const QString &titulo, std::function<QWidget *()> montar)
{
    auto *lugar = new LugarPagina(*this, std::move(montar));
    lugares_.push_back(lugar);
    ++porMontar_;
    abas->addTab(lugar, titulo);
    return lugar;
}

void VistaFiscal::montarPagina(QWidget *lugar) const
{
    for (LugarPagina *l : lugares_)
        if (l == lugar) {
            l->montar();
            return;
        }
}

void VistaFiscal::montarPaginas() const
{
    // A page may add pages of its own: the list is walked by index.
    for (size_t i = 0; i < lugares_.size() && porMontar_ > 0; ++i)
        lugares_[i]->montar();
}

void VistaFiscal::paginaMontada()
{
    if (--porMontar_ > 0)
        return;
    lugares_.clear();
    quadrosPendentes_.clear();
    // Every page built: a caption left over was written for a label the view does not have.
    if (!legendasPendentes_.isEmpty()) {
        const QString nome = legendasPendentes_.constBegin().key();
        legendasPendentes_.clear();
        throw std::logic_error("the view has no label " + nome.toStdString());
    }
}

QTabWidget *VistaFiscal::conjunto(QStringView nome) const
{
    return conjuntos_.value(nome.toString());
}

QPushButton *VistaFiscal::botaoVista(QStringView nome) const
{
    return botoes_.value(nome.toString());
}

QString VistaFiscal::legendaDe(QStringView nome) const
{
    if (const QLabel *l = rotuloMontado(nome))
        return l->text();
    return porMontar_ > 0 ? legendasPendentes_.value(nome.toString()) : QString();
}

QString VistaFiscal::valor(QStringView nome) const
{
    if (nome == u"LBLPROCESSO")
        return LBLPROCESSO;
    if (nome == u"LBLPSE")
        return textoPSE();
    const auto oculto = ocultos_.constFind(nome.toString());
    if (oculto != ocultos_.cend())
        return *oculto;
    return legendaDe(nome);
}

bool VistaFiscal::abaOferecida(QStringView nome, int indice) const
{
    const QTabWidget *t = conjunto(nome);
    return t && !t->isHidden() && t->isTabVisible(indice);
}

LeitorValor VistaFiscal::leitor() const
{
    return [this](QStringView nome) { return valor(nome); };
}

QLabel *VistaFiscal::novoValor(QWidget *pai, const char *nome, Largura largura)
{
    kit::Rotulo forma = kit::kValor;
    forma.alturaFixa = true;
    // A box shows its value whole: its width is only a floor.
    forma.inteiro = true;
    switch (largura) {
    case Largura::Codigo: forma.largura = 48; break;
    case Largura::Curta: forma.largura = 80; break;
    case Largura::Normal: forma.largura = 120; break;
    case Largura::Longa: forma.largura = 200; forma.quebra = true; forma.alturaFixa = false; break;
    }
    QLabel *l = kit::valor(pai, nome, forma);
    // A code keeps to its own width beside its text.
    if (largura == Largura::Codigo)
        l->setSizePolicy(QSizePolicy::Fixed, l->sizePolicy().verticalPolicy());
    rotulos_.insert(l->objectName(), l);
    if (porMontar_ > 0)
        if (const auto t = legendasPendentes_.constFind(l->objectName()); t != legendasPendentes_.cend()) {
            l->setText(*t);
            legendasPendentes_.erase(t);
        }
    return l;
}

QGroupBox *VistaFiscal::novoQuadro(QWidget *pai, const char *nome, const QString &titulo)
{
    QGroupBox *q = kit::quadro(pai, nome, titulo);
    registrarQuadro(q);
    return q;
}

QTabWidget *VistaFiscal::novoConjunto(QWidget *pai, const char *nome)
{
    auto *t = ui::nomeado(new QTabWidget(pai), nome);
    conjuntos_.insert(t->objectName(), t);
    return t;
}

void VistaFiscal::registrarQuadro(QGroupBox *q)
{
    quadros_.insert(q->objectName(), q);
    // Hidden before its page was built: hidden on it. One to be shown needs
    // nothing, a frame shows with its page.
    if (porMontar_ > 0)
        if (const auto p = quadrosPendentes_.constFind(q->objectName()); p != quadrosPendentes_.cend()) {
            if (!*p)
                q->hide();
            quadrosPendentes_.erase(p);
        }
}

void VistaFiscal::rotulosOcultos(std::initializer_list<const char *> nomes)
{
    for (const char *nome : nomes)
        novoValor(this, nome)->hide();
}

QWidget *VistaFiscal::pagina(std::initializer_list<QWidget *> quadros, bool esticar)
{
    auto *p = new QWidget(this);
    auto *v = new QVBoxLayout(p);
    for (QWidget *q : quadros)
        v->addWidget(q);
    if (esticar)
        v->addStretch(1);
    return p;
}

// The "Total Fiscal" page the NF-e entry views share (own entry and received).
QWidget *VistaFiscal::paginaTotaisNfe()
{
    QGroupBox *fiscal = novoQuadro(this, "FRAFISCAL");
    campos(fiscal, {
        {{"BC ICMS", {{"LBLvTotBCICMS"}}}, {"ICMS", {{"LBLvTotICMS"}}}, {"BC ICMS ST", {{"LBLvTotBCIST"}}},
         {"ICMS ST", {{"LBLvTotIST"}}}, {"ICMS DESONERADO", {{"LBLvTotICMSDESON"}}}},
        {{"FCP", {{"LBLvTotFCP"}}}, {"FCP ST", {{"LBLvTotFCPST"}}}, {"FCP ST RETIDO", {{"LBLvTotFCPSTRet"}}},
         {"FCP UF DEST", {{"LBLvTotFCPUF_Dest"}}}, {"ICMS UF DEST", {{"LBLvTotICMSUF_Dest"}}}},
        {{"ICMS UF REMET", {{"LBLvTotICMSUF_Rem"}}}, {"BC PIS", {{"LBLvTotBCPIS"}}}, {"PIS", {{"LBLvTotPIS"}}},
         {"PIS ST", {{"LBLvTotPISST"}}}, {"BC COFINS", {{"LBLvTotBCCOFINS"}}}},
        {{"COFINS", {{"LBLvTotCOFINS"}}}, {"COFINS ST", {{"LBLvTotCOFINSST"}}}, {"IPI", {{"LBLvTotIPI"}}},
         {"IPI DEVOLVIDO", {{"LBLvTotIPIdev"}}}, {"II IMPORTAÇÃO", {{"LBLvTotIIMPORT"}}}},
        {{"FRETE", {{"LBLvTotFRETE"}}}, {"SEGURO", {{"LBLvTotSEGURO"}}}, {"DESCONTO", {{"LBLvTotDESC"}}},
         {"OUTROS", {{"LBLvTotOUTROS"}}}, {"ABATIMENTO", {{"LBLvTotABTTRIB"}}}},
        {{"TRIBUTOS", {{"LBLvTotTRIB"}}}, {"TOTAL PRODUTOS", {{"LBLvTotPROD"}}}, {"TOTAL NOTA FISCAL", {{"LBLvTotNF"}}},
         {nullptr, {}}, {nullptr, {}}},
    });
    return pagina({fiscal});
}

std::optional<qint32> VistaFiscal::numeroDe(const QString &texto)
{
    bool ok = false;
    const qint32 n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

void VistaFiscal::identificarNotaPropria(const std::optional<ChaveDocumento> &chave)
{
    PRC = descritor_.PRC;
    if (!chave) {
        LBLPROCESSO = ui::modo::INICIAR.toString();
        return;
    }
    LBLPROCESSO = ui::modo::SEL.toString();
    escrever(u"LBLtpNF", chave->tpNF ? QString::number(*chave->tpNF) : QString());
    escrever(u"LBLNR_FISCAL", chave->nrFiscal ? QString::number(*chave->nrFiscal) : QString());
    PSE = descritor_.PSE;
}

void VistaFiscal::limparNotaPropria()
{
    for (QStringView nome : {u"LBLCRS", u"LBLOPERACAO_FINANCEIRA", u"LBLOPFI", u"LBLPRNF", u"LBLDESTINATARIO",
                             u"LBLSERIE"})
        escrever(nome, QString());
}

void VistaFiscal::campos(QGroupBox *painel, std::initializer_list<std::initializer_list<Campo>> linhas)
{
    auto *v = qobject_cast<QVBoxLayout *>(painel->layout());
    if (!v)
        v = new QVBoxLayout(painel);
    for (const auto &linha : linhas) {
        auto *h = new QHBoxLayout;
        for (const Campo &c : linha) {
            QBoxLayout *campo = c.aoLado ? static_cast<QBoxLayout *>(new QHBoxLayout) : new QVBoxLayout;
            campo->setSpacing(c.aoLado ? 6 : 1);
            if (c.legenda)
                campo->addWidget(kit::legenda(painel, QString::fromUtf8(c.legenda)));
            auto *valores = new QHBoxLayout;
            for (const Valor &val : c.valores) {
                if (val.antes)
                    valores->addWidget(kit::legenda(painel, QString::fromUtf8(val.antes)));
                QLabel *l = novoValor(painel, val.nome, val.largura);
                valores->addWidget(l, val.largura == Largura::Codigo ? 0 : 1);
            }
            campo->addLayout(valores, 1);
            h->addLayout(campo, c.peso);
        }
        v->addLayout(h);
    }
}

void VistaFiscal::definirValor(QStringView nome, const QString &texto)
{
    ocultos_.insert(nome.toString(), texto);
}

void VistaFiscal::escrever(QStringView nome, const QString &texto)
{
    if (QLabel *l = rotuloMontado(nome)) {
        l->setText(texto);
        return;
    }
    // Kept for a page not built yet; told when every page is built and none has it.
    if (porMontar_ == 0)
        throw std::logic_error("the view has no label " + nome.toString().toStdString());
    legendasPendentes_.insert(nome.toString(), texto);
}

void VistaFiscal::limparRotulos()
{
    for (QLabel *l : std::as_const(rotulos_))
        l->clear();
    legendasPendentes_.clear();
}

void VistaFiscal::guardarProcedimento(QStringView procedimento, const std::function<void()> &corpo)
{
    const EtiquetaVista *e = descritor_.etiquetaDe(procedimento);
    if (!e) {
        guardar(QStringLiteral("999999"), procedimento.toString(), corpo);
        return;
    }
    if (e->numero >= 0)
        guardar(e->numero, e->nome.toString(), corpo);
    else
        guardar(e->etiqueta.toString(), e->nome.toString(), corpo);
}

void VistaFiscal::aoClicar(QAbstractButton *botao, QStringView procedimento, std::function<void()> acao)
{
    connect(botao, &QAbstractButton::clicked, this, [this, nome = procedimento.toString(), acao = std::move(acao)] {
        guardarProcedimento(nome, acao);
    });
}

void VistaFiscal::esconderPaineis()
{
    for (QTabWidget *t : std::as_const(conjuntos_)) {
        // Hiding the tabs one by one in their order moves the current one along
        // every later page, each laid out in turn: the current tab goes at once to
        // where that walk leaves it, and the others are hidden around it.
        int atual = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (i != atual || !t->isTabVisible(i))
                continue;
            for (int j = i + 1; j < t->count(); ++j)
                if (t->isTabVisible(j) && t->isTabEnabled(j)) {
                    atual = j;
                    break;
                }
        }
        if (atual != t->currentIndex())
            t->setCurrentIndex(atual);
        for (int i = 0; i < t->count(); ++i)
            if (i != atual)
                t->setTabVisible(i, false);
        if (atual >= 0)
            t->setTabVisible(atual, false);
        t->setVisible(t->objectName() == u"TABGERAL");
    }
    for (const QuadroVista &q : descritor_.quadros)
        mostrarQuadro(q.nome, false);
}

void VistaFiscal::mostrarQuadro(QStringView nome, bool visivel)
{
    if (QGroupBox *g = quadroMontado(nome))
        g->setVisible(visivel);
    else if (porMontar_ > 0)
        quadrosPendentes_.insert(nome.toString(), visivel);
}

void VistaFiscal::mostrarPaineis()
{
    const LeitorValor ler = leitor();
    for (const AbaVista &a : descritor_.abas) {
        QTabWidget *t = conjunto(a.conjunto);
        if (!t || !cumpre(a.regra, a.tambem, ler))
            continue;
        t->show();
        t->setTabVisible(a.indice, true);
    }
    for (const QuadroVista &q : descritor_.quadros)
        mostrarQuadro(q.nome, cumpre(q.regra, q.tambem, ler));
    for (QTabWidget *t : std::as_const(conjuntos_))
        t->setCurrentIndex(0);
}

void VistaFiscal::MOSTRAR_BOTOES()
{
    const LeitorValor ler = leitor();
    for (const BotaoVista &b : descritor_.botoes)
        if (QPushButton *bt = botaoVista(b.nome))
            bt->setVisible(cumpre(b.regra, b.tambem, ler));
}

void VistaFiscal::BTAJUDA_Click()
{
    if (descritor_.ajudaAbre)
        ui::abrirAjudaSemTitulo(sessao(), this);
}

} // namespace arv::fiscal
