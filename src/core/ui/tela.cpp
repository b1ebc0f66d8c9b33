#include "core/ui/tela.h"

#include "core/db/erro_banco.h"
#include "core/records/documentacao.h"
#include "core/ui/area_tela.h"
#include "core/ui/eventos.h"
#include "core/ui/guarda.h"
#include "core/ui/mensagens.h"
#include "core/ui/texto_invalido.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace arv::ui {

namespace {

QString nomeBotao(Tela::Botao b)
{
    switch (b) {
    case Tela::Botao::BTSALVAR: return QStringLiteral("BTSALVAR");
    case Tela::Botao::BtAlterar: return QStringLiteral("BtAlterar");
    case Tela::Botao::BtExcluir: return QStringLiteral("BtExcluir");
    case Tela::Botao::BtImp: return QStringLiteral("BtImp");
    case Tela::Botao::BTEXCEL: return QStringLiteral("BTEXCEL");
    case Tela::Botao::BtCancelar: return QStringLiteral("BtCancelar");
    case Tela::Botao::BTAJUDA: return QStringLiteral("BTAJUDA");
    case Tela::Botao::BTSAIR: return QStringLiteral("BTSAIR");
    }
    return QString();
}

QString legendaBotao(Tela::Botao b)
{
    switch (b) {
    case Tela::Botao::BTSALVAR: return QStringLiteral("&Salvar");
    case Tela::Botao::BtAlterar: return QStringLiteral("&Alterar");
    case Tela::Botao::BtExcluir: return QStringLiteral("&Excluir");
    case Tela::Botao::BtImp: return QStringLiteral("&Imprimir");
    case Tela::Botao::BTEXCEL: return QStringLiteral("E&xcel");
    case Tela::Botao::BtCancelar: return QStringLiteral("&Cancelar");
    case Tela::Botao::BTAJUDA: return QStringLiteral("A&juda");
    case Tela::Botao::BTSAIR: return QStringLiteral("Sai&r");
    }
    return QString();
}

// Brings forward the tab pages that hide a control, so the focus can reach it.
void mostrarAbasDe(QWidget *controle)
{
    for (QWidget *w = controle; w; w = w->parentWidget()) {
        QWidget *pilha = w->parentWidget();
        auto *abas = pilha ? qobject_cast<QTabWidget *>(pilha->parentWidget()) : nullptr;
        if (abas && qobject_cast<QStackedWidget *>(pilha)) {
            const int i = abas->indexOf(w);
            if (i >= 0)
                abas->setCurrentIndex(i);
        }
    }
}

// The body of a screen scrolls when the screen is smaller than its controls need
// (a small monitor), so the action row and the buttons below stay in sight. Its
// sizes are the body's own: where the monitor has room a screen opens, and grows
// with what it shows, as its controls ask; only caberNaArea lets it be smaller.
class RolagemCorpo final : public QScrollArea {
public:
    explicit RolagemCorpo(QWidget *pai) : QScrollArea(pai)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
    }

    void definirCorpo(QWidget *corpo)
    {
        setWidget(corpo);
        corpo->installEventFilter(this);
    }

    QSize sizeHint() const override { return doCorpo(&QWidget::sizeHint, QScrollArea::sizeHint()); }
    QSize minimumSizeHint() const override
    {
        return doCorpo(&QWidget::minimumSizeHint, QScrollArea::minimumSizeHint());
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The body laid out anew (a frame shown, a page changed): the screen's own
        // layout asks for its sizes again.
        if (o == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }

private:
    QSize doCorpo(QSize (QWidget::*tamanho)() const, QSize semCorpo) const
    {
        const QWidget *w = widget();
        return w ? (w->*tamanho)() + QSize(2 * frameWidth(), 2 * frameWidth()) : semCorpo;
    }
};

} // namespace

void primeiroNaTabulacao(QWidget *controle)
{
    // Right after the window itself in its chain: the window takes the Tab
    // focus only for the move, so that its own chain is not taken apart.
    QWidget *janela = controle->window();
    if (janela == controle)
        return;
    const Qt::FocusPolicy politica = janela->focusPolicy();
    janela->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(janela, controle);
    janela->setFocusPolicy(politica);
}

QString etiquetaErro(QChar area, qint32 cfs, int procedimento, FormaEtiqueta forma)
{
    if (forma == FormaEtiqueta::Compacta)
        return QString(area) + QStringLiteral("%1%2").arg(cfs, 3, 10, QLatin1Char('0')).arg(procedimento, 3, 10, QLatin1Char('0'));
    return QString(area) + QStringLiteral("-%1-%2").arg(cfs, 4, 10, QLatin1Char('0')).arg(procedimento, 5, 10, QLatin1Char('0'));
}

Tela::Tela(QChar area, qint32 cfs, const db::Sessao &sessao, QWidget *pai, FormaEtiqueta forma)
    : QDialog(pai), AREA(area), CFS(cfs), CMBSEL(new QComboBox(this)), sessao_(sessao), forma_(forma)
{
    CMBSEL->setObjectName(QStringLiteral("CMBSEL"));
    CMBSEL->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CMBSEL->setMinimumContentsLength(30);

    auto *raiz = new QVBoxLayout(this);
    linhaAcao_ = new QHBoxLayout;
    linhaAcao_->addWidget(CMBSEL);
    linhaAcao_->addStretch(1);
    raiz->addLayout(linhaAcao_);

    auto *rolagem = new RolagemCorpo(this);
    corpo_ = new QWidget(rolagem);
    rolagem->definirCorpo(corpo_);
    raiz->addWidget(rolagem, 1);
    rolagem_ = rolagem;

    linhaBotoes_ = new QHBoxLayout;
    linhaBotoes_->addStretch(1);
    raiz->addLayout(linhaBotoes_);

    // activated: the user's choice only, not the refills of IDENTIFICAR_FORMULARIO.
    connect(CMBSEL, &QComboBox::activated, this,
            [this] { guardar(proc::CMBSEL_Click, QStringLiteral("CMBSEL_Click"), [this] { CMBSEL_Click(); }); });
}

QGroupBox *Tela::emoldurarAcao(const QString &titulo)
{
    auto *quadro = new QGroupBox(titulo, this);
    quadro->setObjectName(QStringLiteral("FRAOPCAO"));
    auto *dentro = new QHBoxLayout(quadro);
    int esticar = 0;
    while (linhaAcao_->count() > 0 && !linhaAcao_->itemAt(0)->spacerItem()) {
        const int fator = linhaAcao_->stretch(0);
        QLayoutItem *item = linhaAcao_->takeAt(0);
        esticar = std::max(esticar, fator);
        if (QWidget *w = item->widget()) {
            delete item;
            dentro->addWidget(w, fator);
        } else {
            dentro->addItem(item);
        }
    }
    linhaAcao_->insertWidget(0, quadro, esticar);
    // A frame holding a stretching part takes the whole line, not half of it
    // beside the line's closing space.
    if (esticar > 0 && linhaAcao_->count() > 1 && linhaAcao_->itemAt(1)->spacerItem())
        linhaAcao_->setStretch(1, 0);
    return quadro;
}

Tela::~Tela()
{
    desligarControles();
}

void Tela::desligarControles()
{
    // Qt deletes the controls after the screen's own parts: a control that loses the
    // focus as the window goes, or a list that empties, must find no handler left.
    if (desligada_)
        return;
    desligada_ = true;
    for (QObject *controle : findChildren<QObject *>())
        QObject::disconnect(controle, nullptr, this, nullptr);
}

QString Tela::etiqueta(int procedimento) const
{
    return etiquetaErro(AREA, CFS, procedimento, forma_);
}

QString Tela::textoPSE() const
{
    return PSE ? QString::number(*PSE) : QString();
}

QString Tela::textoPRC() const
{
    return PRC ? QString::number(*PRC) : QString();
}

void Tela::guardar(int procedimento, const QString &nome, const std::function<void()> &corpo)
{
    const auto renomeado = renomeados_.constFind(procedimento);
    if (renomeado != renomeados_.cend())
        guardar(renomeado->first, renomeado->second, corpo);
    else
        guardar(etiqueta(procedimento), nome, corpo);
}

void Tela::guardarEm(const Etiqueta &etiqueta, const QString &nome, const std::function<void()> &corpo)
{
    if (const std::optional<int> p = etiqueta.procedimento())
        guardar(*p, nome, corpo);
    else if (!etiqueta.texto().isEmpty() || etiqueta.eAnonima())
        guardar(etiqueta.texto(), nome, corpo);
    else
        corpo();
}

std::optional<Inconsistencia> Tela::consistirGuardado(const Etiqueta &etiqueta, const QString &nome,
                                                      const std::function<std::optional<Inconsistencia>()> &checagem)
{
    std::optional<Inconsistencia> falha;
    bool checada = false;
    guardarEm(etiqueta, nome, [&] {
        falha = checagem();
        checada = true;
    });
    if (!checada)
        return Inconsistencia::jaMostrada(nullptr);
    return falha;
}

GuardaEvento Tela::guarda()
{
    return [this](const Etiqueta &etiqueta, const QString &nome, const std::function<void()> &corpo) {
        guardarEm(etiqueta, nome, corpo);
    };
}

void Tela::aoClicarBotao(QAbstractButton *botao, const Etiqueta &etiqueta, const QString &nome,
                         std::function<void()> acao)
{
    connect(botao, &QAbstractButton::clicked, this,
            [this, etiqueta, nome, acao = std::move(acao)] { guardarEm(etiqueta, nome, acao); });
}

void Tela::aoEscolher(QComboBox *lista, const Etiqueta &etiqueta, const QString &nome, std::function<void()> acao)
{
    connect(lista, &QComboBox::activated, this,
            [this, etiqueta, nome, acao = std::move(acao)] { guardarEm(etiqueta, nome, acao); });
}

void Tela::aoRotulo(QLabel *rotulo, const Etiqueta &etiqueta, const QString &nome, std::function<void()> acao)
{
    eventos::aoClicar(rotulo, [this, etiqueta, nome, acao = std::move(acao)] { guardarEm(etiqueta, nome, acao); });
}

void Tela::aoLink(QLabel *rotulo, const Etiqueta &etiqueta, const QString &nome, std::function<void()> acao)
{
    connect(rotulo, &QLabel::linkActivated, this,
            [this, etiqueta, nome, acao = std::move(acao)] { guardarEm(etiqueta, nome, acao); });
}

QObject *Tela::aoSair(QWidget *controle, const Etiqueta &etiqueta, const QString &nome, std::function<void()> acao)
{
    return eventos::aoDeixar(controle,
                             [this, etiqueta, nome, acao = std::move(acao)] { guardarEm(etiqueta, nome, acao); });
}

void Tela::aoConcluir(QLineEdit *caixa, const Etiqueta &etiqueta, const QString &nome, std::function<void()> acao)
{
    connect(caixa, &QLineEdit::editingFinished, this,
            [this, etiqueta, nome, acao = std::move(acao)] { guardarEm(etiqueta, nome, acao); });
}

void Tela::aoTecla(QWidget *controle, const Etiqueta &etiqueta, const QString &nome,
                   std::function<bool(QKeyEvent *)> regra)
{
    eventos::regraTecla(controle, [this, etiqueta, nome, regra = std::move(regra)](QKeyEvent *k) {
        bool usada = false;
        guardarEm(etiqueta, nome, [&] { usada = regra(k); });
        return usada;
    });
}

void Tela::aoEnter(QWidget *controle, const Etiqueta &etiqueta, const QString &nome, std::function<void()> acao)
{
    eventos::regraTecla(controle, [this, etiqueta, nome, acao = std::move(acao)](QKeyEvent *k) {
        if (eventos::codigoTecla(k) != 13)
            return false;
        guardarEm(etiqueta, nome, acao);
        return true;
    });
}

QString Tela::etiquetaRegistrada(int procedimento) const
{
    const auto renomeado = renomeados_.constFind(procedimento);
    return renomeado != renomeados_.cend() ? renomeado->first : etiqueta(procedimento);
}

void Tela::renomearProcedimento(int procedimento, const QString &etiqueta, const QString &nome)
{
    renomeados_.insert(procedimento, {etiqueta, nome});
}

void Tela::guardar(const QString &etiqueta, const QString &nome, const std::function<void()> &corpo)
{
    // The application ends after a failure; where the end is only recorded (tests)
    // nothing else of this screen may run after it.
    if (encerrada_)
        return;
    bool terminou = false;
    executarGuardado(Procedimento{textoPSE(), textoPRC(), etiqueta, nome}, [&] {
        try {
            corpo();
        } catch (const db::TextoInvalido &) {
            // A search bound what a box of this screen holds, and no column could
            // keep it: refused as a save refuses it, and the screen goes on. Text
            // from anywhere else is a failure like any other.
            if (!caixaComTextoInvalido(this))
                throw;
            recusarTextoInvalido(this);
        }
        terminou = true;
    });
    if (!terminou)
        encerrada_ = true;
}

void Tela::rodarGancho(int procedimento, const QString &nome, void (Tela::*gancho)())
{
    guardar(procedimento, nome, [this, gancho] { (this->*gancho)(); });
}

void Tela::INICIAR_TELA()
{
    guardar(proc::INICIAR_TELA, QStringLiteral("INICIAR_TELA"), [this] {
        if (LBLPROCESSO == modo::INICIAR) {
            rodarGancho(proc::LIMPAR_CAMPOS, QStringLiteral("LIMPAR_CAMPOS"), &Tela::LIMPAR_CAMPOS);
            rodarGancho(proc::IDENTIFICAR_FORMULARIO, QStringLiteral("IDENTIFICAR_FORMULARIO"),
                        &Tela::IDENTIFICAR_FORMULARIO);
        }
        rodarGancho(proc::CARREGAR_COMBO, QStringLiteral("CARREGAR_COMBO"), &Tela::CARREGAR_COMBO);
        if (LBLPROCESSO == modo::SEL)
            rodarGancho(proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), &Tela::MOSTRAR_DADOS);
        rodarGancho(proc::MOSTRAR_OBJETOS, QStringLiteral("MOSTRAR_OBJETOS"), &Tela::MOSTRAR_OBJETOS);
        rodarGancho(proc::MOSTRAR_BOTOES, QStringLiteral("MOSTRAR_BOTOES"), &Tela::MOSTRAR_BOTOES);
    });
}

void Tela::reiniciarEm(QStringView m)
{
    LBLPROCESSO = m.toString();
    INICIAR_TELA();
}

void Tela::identificarProcedimento()
{
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO(CFS);
    PRC = db::OBTER_PRC(LBLSELECAO);
}

void Tela::preencherAcoes()
{
    CMBSEL->clear();
    const db::ComAviso<QStringList> passos = db::passosDoProcesso(PRC.value_or(0));
    // Told only when the process has no live step; steps without an action text
    // leave the list empty without a word.
    if (passos.aviso) {
        MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(), this);
        return;
    }
    CMBSEL->addItems(passos.valor);
    CMBSEL->setCurrentIndex(-1);
}

void Tela::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    preencherAcoes();
}

QString Tela::modoDoPasso(qint32)
{
    return modo::INFORMAR.toString();
}

void Tela::CMBSEL_Click()
{
    const QString acao = CMBSEL->currentText();
    if (acao.isEmpty())
        return;
    PSE = db::OBTER_PSE(acao, PRC.value_or(0));
    const QString modo = modoDoPasso(*PSE);
    if (modo.isEmpty())
        return;
    reiniciarEm(modo);
}

bool Tela::consistir()
{
    bool valida = false;
    guardar(proc::CONSISTE, QStringLiteral("CONSISTE"), [this, &valida] {
        // Text that could not be stored as typed is refused before any other check.
        if (!recusarTextoInvalido(this))
            return;
        // So is an amount that its column could not hold: the server would refuse it.
        if (!recusarValorAcimaDoLimite(this))
            return;
        const std::optional<Inconsistencia> falha = CONSISTE();
        if (!falha) {
            valida = true;
            return;
        }
        if (!falha->texto.isEmpty())
            Mensagens::atual().mostrar(this, falha->texto, falha->titulo.isEmpty() ? tituloPadrao() : falha->titulo,
                                       falha->icone, Mensagens::Botoes::Ok);
        if (falha->controle) {
            mostrarAbasDe(falha->controle);
            falha->controle->setFocus(Qt::OtherFocusReason);
        }
    });
    return valida;
}

void Tela::porNoAlto(std::initializer_list<QWidget *> controles)
{
    int posicao = 0;
    for (QWidget *w : controles) {
        linhaBotoes_->removeWidget(w);
        linhaAcao_->removeWidget(w);
        linhaAcao_->insertWidget(posicao++, w);
    }
}

QPushButton *Tela::botao(Botao b)
{
    if (QPushButton *existente = botoes_.value(b))
        return existente;
    auto *bt = new QPushButton(legendaBotao(b), this);
    bt->setObjectName(nomeBotao(b));
    bt->setAutoDefault(false);
    // Keep the row in the fixed order whatever order the screen asks for them,
    // after the stretch (a screen's own buttons may stand before it).
    int posicao = 0;
    while (posicao < linhaBotoes_->count() && !linhaBotoes_->itemAt(posicao)->spacerItem())
        ++posicao;
    ++posicao;
    for (auto it = botoes_.cbegin(); it != botoes_.cend() && it.key() < b; ++it)
        ++posicao;
    linhaBotoes_->insertWidget(posicao, bt);
    botoes_.insert(b, bt);

    auto ligar = [this, bt](int procedimento, const QString &nome, void (Tela::*gancho)()) {
        connect(bt, &QPushButton::clicked, this, [this, procedimento, nome, gancho] {
            rodarGancho(procedimento, nome, gancho);
        });
    };
    switch (b) {
    case Botao::BTAJUDA: ligar(proc::BTAJUDA_Click, QStringLiteral("BTAJUDA_Click"), &Tela::BTAJUDA_Click); break;
    case Botao::BtCancelar:
        ligar(proc::BtCancelar_Click, QStringLiteral("BtCancelar_Click"), &Tela::BtCancelar_Click);
        break;
    case Botao::BTSAIR: ligar(proc::BTSAIR_Click, QStringLiteral("BTSAIR_Click"), &Tela::BTSAIR_Click); break;
    case Botao::BTSALVAR: ligar(proc::BTSALVAR_Click, QStringLiteral("BTSALVAR_Click"), &Tela::BTSALVAR_Click); break;
    case Botao::BtAlterar:
        ligar(proc::BtAlterar_Click, QStringLiteral("BtAlterar_Click"), &Tela::BtAlterar_Click);
        break;
    case Botao::BtExcluir:
    case Botao::BtImp:
    case Botao::BTEXCEL: break;
    }
    return bt;
}

void Tela::BtCancelar_Click()
{
    reiniciarEm(modo::INICIAR);
}

void Tela::BTSAIR_Click()
{
    reject();
}

void Tela::showEvent(QShowEvent *e)
{
    if (e->spontaneous()) {
        QDialog::showEvent(e);
        return;
    }
    // Sized before the dialog places itself over its opener, then kept inside the
    // area, and placed again by its own frame once the window manager tells it.
    const QRect area = areaDisponivel(this);
    crescerPeloCorpo(area);
    caberNaArea(this, area);
    QDialog::showEvent(e);
    posicionarNaArea(this, area);
    acompanharMoldura(this);
}

bool Tela::event(QEvent *e)
{
    const bool tratado = QDialog::event(e);
    // A screen that grew with what it shows still keeps within the screen.
    if (e->type() == QEvent::LayoutRequest && isVisible()) {
        const QRect area = areaDisponivel(this);
        crescerPeloCorpo(area);
        caberNaArea(this, area);
        posicionarNaArea(this, area);
    }
    return tratado;
}

// The body scrolls only where the monitor has no room for it. Texts that wrap ask
// for more height the narrower they stand, which the window's minimum does not
// carry: the window grows, within the area, by what the body lacks at its width.
void Tela::crescerPeloCorpo(const QRect &area)
{
    if (area.isEmpty() || !rolagem_)
        return;
    const QSize vista = rolagem_->viewport()->size();
    QSize precisa = corpo_->minimumSizeHint().expandedTo(corpo_->minimumSize());
    if (corpo_->hasHeightForWidth())
        precisa.setHeight(std::max(precisa.height(), corpo_->heightForWidth(std::max(vista.width(), precisa.width()))));
    const QSize falta = (precisa - vista).expandedTo(QSize(0, 0));
    if (falta.isNull())
        return;
    const QMargins m = molduraDe(this);
    const QSize maximo(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom());
    const QSize novo = (size() + falta).boundedTo(maximo).expandedTo(size());
    if (novo != size())
        resize(novo);
}

void Tela::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        e->accept();
        return;
    default: QDialog::keyPressEvent(e);
    }
}

} // namespace arv::ui
