// The order screen's reversal of a stored order and the surcharge release of a
// service order's budget: their controls, what each mode shows, their handlers.
#include "purchasing/occ/occ_acoes_extras.h"

#include "checks/pedidos.h"
#include "core/db/configuracao.h"
#include "core/db/falha_passo.h"
#include "core/db/relogio.h"
#include "core/ui/avisos.h"
#include "core/ui/grade.h"
#include "core/ui/eventos.h"
#include "core/ui/kit.h"
#include "core/ui/leitura_em_espera.h"
#include "core/ui/navegador.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"
#include "purchasing/occ/occ_dados.h"
#include "purchasing/occ/occ_surcharge.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::compras {

namespace kit = ui::kit;

using namespace occ;

namespace {

// Mode words compared with the screen's LBLPROCESSO, which MOSTRAR_OBJETOS and MOSTRAR_BOTOES read
// to decide what to show. A handler writes the new word first and calls INICIAR_TELA afterwards.
// The surcharge goes from SURCHARGE to LIBERAR SURCHARGE once a unit is accepted, the import from
// GERAR_PLANILHA to IMPORTAR, and the reversal passes through ESTORNAR while BTESTORNAR_Click
// runs.
const QString kInformar = QStringLiteral("INFORMAR");
const QString kSelOc = QStringLiteral("SEL_OC");
const QString kEstornar = QStringLiteral("ESTORNAR");
const QString kSurcharge = QStringLiteral("SURCHARGE");
const QString kLiberarSurcharge = QStringLiteral("LIBERAR SURCHARGE");
const QString kGerarPlanilha = QStringLiteral("GERAR_PLANILHA");
const QString kImportar = QStringLiteral("IMPORTAR");
// The value of PRC under which a stored order is searched for and reversed. BtSalvar_Click leaves
// the surcharge and the import alone under it, whatever the step.
constexpr qint32 kPrcManutencao = 34699;

// An absent amount gives an empty text, so its label stays blank instead of showing a zero that
// was never stored.
QString valor(const std::optional<texto::Dinheiro> &v)
{
    return v ? v->formatar() : QString();
}

// Finds the tab through the frame's parent, so each frame passed in has to be a direct child of
// its tab page. With another widget in between, indexOf gives -1 and the tab calls that follow
// would reach no tab.
int abaDe(QTabWidget *abas, QWidget *quadro)
{
    return abas->indexOf(quadro->parentWidget());
}

} // namespace

// The controls are created as children of the screen, and this object is one too, so Qt destroys
// them together with it. The three set-up methods place them into frames and layouts the screen
// already owns, so the screen has to build its own pages before it creates this object.
AcoesExtrasOcc::AcoesExtrasOcc(FINANCEIRO_FRMORDEMDECOMPRA_OCC &tela)
    : QObject(&tela),
      OPTOCC(kit::opcao(&tela, "OPTOCC", QStringLiteral("OCC"))),
      OPTNR_OCC(kit::opcao(&tela, "OPTNR_OCC", QStringLiteral("NR OCC"))),
      LBLNR_OCC(kit::rotulo(&tela, "LBLNR_OCC")),
      LBLOCC(kit::rotulo(&tela, "LBLOCC")),
      LBLRAZAO_OCC(kit::rotulo(&tela, "LBLRAZAO_OCC")),
      LBLDATAS_OCC(kit::rotulo(&tela, "LBLDATAS_OCC")),
      CMBJUSTIFICATIVA(kit::lista(&tela, "CMBJUSTIFICATIVA")),
      TXTJUSTIFICATIVA(kit::caixa(&tela, "TXTJUSTIFICATIVA")),
      LBLMSGESTORNO(kit::legenda(
          &tela,
          QStringLiteral("MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO "
                         "CORRETOS ,CLIENTE ,EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O "
                         "ESTORNO DE UM REGISTRO ERRADO ,PODE TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE "
                         "OS TERMOS DE ESTORNO E TECLE ESTORNAR"),
          "LBLMSGESTORNO")),
      CHKESTORNO(kit::marca(&tela, "CHKESTORNO", QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"))),
      FRAOS(kit::quadro(&tela, "FRAOS")),
      OPTOS(kit::opcao(&tela, "OPTOS", QStringLiteral("OS"))),
      OPTCTRLI(kit::opcao(&tela, "OPTCTRLI", QStringLiteral("CTRL INTERNO"))),
      OPTSERIE(kit::opcao(&tela, "OPTSERIE", QStringLiteral("Nº SERIE"))),
      LBLMSGNUMERO(kit::rotulo(&tela, "LBLMSGNUMERO")),
      LBLMOSTRAOS(kit::legenda(&tela, QStringLiteral("OS"), "LBLMOSTRAOS")),
      LBLOS(kit::rotulo(&tela, "LBLOS")),
      LBLORDECPRA(kit::rotulo(&tela, "LBLORDECPRA")),
      LBLVALORORDECPRA(kit::rotulo(&tela, "LBLVALORORDECPRA")),
      LBLVALORVENDA(kit::rotulo(&tela, "LBLVALORVENDA")),
      LBLVALORSERVICO(kit::rotulo(&tela, "LBLVALORSERVICO")),
      CMBSURCHARGE(kit::lista(&tela, "CMBSURCHARGE")),
      TXTITEM(kit::caixa(&tela, "TXTITEM")),
      TXTVLORCA(kit::caixa(&tela, "TXTVLORCA")),
      CMBTIPODEARQUIVO(kit::lista(&tela, "CMBTIPODEARQUIVO")),
      BTARQUIVO(kit::botao(&tela, "BTARQUIVO", QStringLiteral("..."))),
      LBLDIRETORIO(kit::rotulo(&tela, "LBLDIRETORIO")),
      LBLARQUIVO(kit::rotulo(&tela, "LBLARQUIVO")),
      LBLNOME_ARQUIVO(kit::legenda(&tela, QStringLiteral("NOME DO ARQUIVO .: LASTRO OCC"), "LBLNOME_ARQUIVO")),
      TXTQTDE_REG(kit::caixa(&tela, "TXTQTDE_REG")),
      GRIDIMPORTA(ui::nomeado(new ui::Grade(&tela), "GRIDIMPORTA")),
      LBLITENSELECIONADOS_IMPORTACAO(kit::legenda(&tela,
                                                  QStringLiteral("FORAM SELECIONADOS ITEMS"),
                                                  "LBLITENSELECIONADOS_IMPORTACAO")),
      tela_(tela)
{
    montarEstorno();
    montarSurcharge();
    montarImportacao();
}

// Gives the mode for the two steps handled here. An empty result means the step is not one of
// them, and the choice of mode is left to the caller.
std::optional<QString> AcoesExtrasOcc::modoDoPasso(qint32 pse) const
{
    if (pse == kPseSurcharge)
        return kSurcharge;
    if (pse == kPsePlanilha)
        return kGerarPlanilha;
    return std::nullopt;
}

// Lays out the current mode and returns true when it has settled the display itself: both import
// modes, both surcharge modes and the maintenance search. It returns false for INICIAR, for an
// order found and for modes it does not know, even though the first two have already changed some
// controls by then.
bool AcoesExtrasOcc::MOSTRAR_OBJETOS()
{
    FINANCEIRO_FRMORDEMDECOMPRA_OCC &t = tela_;
    // A reference to the live mode, not a copy, so nothing called from here may change LBLPROCESSO
    // before the last comparison.
    const QString &m = t.LBLPROCESSO;
    // Every mode starts from these frames hidden and then shows its own, so a frame left by the
    // previous mode cannot remain beside it.
    t.FRAESTORNAR->hide();
    FRAOS->hide();
    t.FRAORCA->hide();
    t.FRAARQUIVO->hide();
    t.FRAPLANILHACLIENTE->hide();
    t.FRAPESQUISA->hide();
    // The import modes rename these two tabs, so their usual titles are put back first on each
    // pass.
    t.TABGERAL->setTabText(abaDe(t.TABGERAL, t.FRAARQUIVO), QStringLiteral("Pesquisar"));
    t.TABGERAL->setTabText(abaDe(t.TABGERAL, t.FRAPLANILHACLIENTE), QStringLiteral("Resultado"));
    // Both import modes share this path: GERAR_PLANILHA shows the file choice and IMPORTAR the
    // lines read, each on the tab that holds its frame.
    if (m == kGerarPlanilha || m == kImportar) {
        const bool arquivo = m == kGerarPlanilha;
        QWidget *quadro = arquivo ? t.FRAARQUIVO : t.FRAPLANILHACLIENTE;
        const int aba = abaDe(t.TABGERAL, quadro);
        t.TABGERAL->setTabText(aba, arquivo ? QStringLiteral("Arquivo") : QStringLiteral("Planilha Kuv"));
        t.TABGERAL->setTabVisible(aba, true);
        t.LBLAJUDA->setText(arquivo
                                ? QStringLiteral("Selecione o Arquivo e Tecle Importar para Dar Inicio ao Processo de "
                                                 "Geração das OCC")
                                : QStringLiteral("Tecle Salvar para Dar Inicio ao Processo de Geração das OCC"));
        // The imported lines are shown alone; another import goes back to the
        // file through step 298 of the action list, which stays as it was.
        quadro->show();
        quadro->setEnabled(true);
        t.FRARESULTADO->hide();
        t.TABGERAL->setCurrentIndex(aba);
        return true;
    }
    // A new start drops what the earlier operation left: the imported lines, the order found, the
    // surcharge unit and the typed reason. False is returned because nothing is laid out here,
    // only emptied.
    if (m == u"INICIAR") {
        importadas_.clear();
        GRIDIMPORTA->limparDados();
        LBLARQUIVO->clear();
        LBLARQUIVO->hide();
        LBLDIRETORIO->clear();
        LBLNOME_ARQUIVO->setText(QStringLiteral("NOME DO ARQUIVO .: LASTRO OCC"));
        TXTQTDE_REG->clear();
        LBLITENSELECIONADOS_IMPORTACAO->hide();
        ordem_.reset();
        limparSurcharge();
        for (QLabel *l : {LBLNR_OCC, LBLOCC, LBLRAZAO_OCC, LBLDATAS_OCC})
            l->clear();
        t.TXTORDEMCPRA->clear();
        TXTJUSTIFICATIVA->clear();
        CMBJUSTIFICATIVA->clear();
        // BTESTORNAR_Click reads the reason code from this text and not from the list, so clearing
        // the list alone would let the old code go into the next reversal.
        LBLCES.clear();
        CHKESTORNO->setChecked(false);
        return false;
    }
    if (t.PRC == kPrcManutencao && (m == kInformar || m == kSelOc)) {
        // The search; an order found is shown on its own tabs, the search gone.
        if (m == kInformar) {
            const int pesquisa = abaDe(t.TABGERAL, t.FRAPESQUISA);
            t.TABGERAL->setTabVisible(pesquisa, true);
            t.FRAPESQUISA->show();
            t.FRAPESQUISA->setEnabled(true);
            t.TXTORDEMCPRA->setEnabled(true);
            t.LBLAJUDA->setText(QStringLiteral("Informe o Numero da Ordem de Compra e Tecle Enter"));
            t.TABGERAL->setCurrentIndex(pesquisa);
            t.TXTORDEMCPRA->setFocus();
            return true;
        }
        // The reversal tab needs both an order found and the reversal step. Under another
        // maintenance action the order is shown without it.
        if (ordem_ && t.PSE == kPseEstornoOcc) {
            const int aba = abaDe(t.TABGERAL, t.FRAESTORNAR);
            t.TABGERAL->setTabText(aba, QStringLiteral("Estornar"));
            t.TABGERAL->setTabVisible(aba, true);
            t.FRADADOS->hide();
            t.FRAESTORNAR->show();
            t.FRAESTORNAR->setEnabled(true);
            // The reasons are loaded only into an empty list, so passing here again adds no
            // duplicates. INICIAR empties the list, which makes the next reversal load them
            // afresh.
            if (CMBJUSTIFICATIVA->count() == 0)
                for (const auto &[ces, texto] : motivosEstorno(kPseEstornoOcc))
                    CMBJUSTIFICATIVA->addItem(texto, ces);
            // Qt selects the first item added to an empty list. Without this line a reason would
            // look chosen although no click had filled LBLCES.
            CMBJUSTIFICATIVA->setCurrentIndex(-1);
            t.BTESTORNAR->setEnabled(true);
        }
        return false;
    }
    if (m == kSurcharge || m == kLiberarSurcharge) {
        const int aba = abaDe(t.TABGERAL, t.FRAORCA);
        t.TABGERAL->setTabVisible(aba, true);
        t.TABGERAL->setCurrentIndex(aba);
        if (m == kSurcharge)
            t.CMBSEL->setEnabled(true);
        FRAOS->show();
        FRAOS->setEnabled(true);
        // Only the first surcharge mode starts blank. In LIBERAR SURCHARGE the unit and its values
        // were filled by TXTNUMERO_Enter just before the screen was laid out again, and clearing
        // them here would leave nothing to save.
        if (m == kSurcharge) {
            t.LBLAJUDA->setText(QStringLiteral("INFORME A ORDEM DE SERVIÇO (ORÇAMENTO) E TECLE ENTER"));
            limparSurcharge();
            OPTOS->setChecked(true);
            // setChecked does not emit clicked, so the handler is called directly to set the
            // prompt, the colour and the focus that go with the option.
            OPTNUMERO_Click(OPTOS);
        } else {
            t.FRAORCA->show();
            t.FRAORCA->setEnabled(true);
        }
        return true;
    }
    return false;
}

// The reversal button follows the acceptance tick, so laying the screen out again for an order
// found neither uncovers it before the terms are accepted nor hides it afterwards.
void AcoesExtrasOcc::MOSTRAR_BOTOES()
{
    FINANCEIRO_FRMORDEMDECOMPRA_OCC &t = tela_;
    if (t.LBLPROCESSO == kLiberarSurcharge || t.LBLPROCESSO == kImportar)
        t.BtSalvar->show();
    // The import button stays hidden until a file is chosen, even one chosen
    // before; the file choice shows it.
    if (t.LBLPROCESSO == kGerarPlanilha)
        t.BTIMPORTAR->hide();
    else if (t.LBLPROCESSO == kSelOc && ordem_ && t.PSE == kPseEstornoOcc)
        t.BTESTORNAR->setVisible(CHKESTORNO->isChecked());
}

// ---- Reversal ----

void AcoesExtrasOcc::montarEstorno()
{
    FINANCEIRO_FRMORDEMDECOMPRA_OCC &t = tela_;
    auto *fraOcc = t.FRAPESQUISA->findChild<QGroupBox *>(QStringLiteral("FRAOCC"));
    // insertRow and setRowVisible below need a form layout. The cast gives null if FRAOCC is ever
    // laid out differently, so the two have to change together.
    auto *ps = qobject_cast<QFormLayout *>(fraOcc->layout());
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(OPTOCC);
    opcoes->addWidget(OPTNR_OCC);
    opcoes->addStretch(1);
    ps->insertRow(0, opcoes);
    // The service-order number belongs to the surcharge, which offers it in its own frame.
    ps->setRowVisible(t.TXTNUMERO, false);
    // The search starts on the customer's order number. TXTORDEMCPRA_Enter passes the state of
    // this option to localizarOcc, and it also decides which message a failed search gives.
    OPTOCC->setChecked(true);
    ui::filtros::somenteDigitos(t.TXTORDEMCPRA);
    ui::filtros::enterExecuta(t.TXTORDEMCPRA, [this] {
        tela_.guardar(QStringLiteral("F-0234-00016"), QStringLiteral("TXTORDEMCPRA_KeyPress"),
                      [this] { TXTORDEMCPRA_Enter(); });
    });

    // The order found, under the search, for every action of the maintenance.
    auto *achada = new QGridLayout;
    achada->addWidget(kit::legenda(fraOcc, QStringLiteral("OCC")), 0, 0);
    achada->addWidget(LBLOCC, 0, 1);
    achada->addWidget(kit::legenda(fraOcc, QStringLiteral("NR OCC")), 0, 2);
    achada->addWidget(LBLNR_OCC, 0, 3);
    achada->addWidget(LBLRAZAO_OCC, 1, 0, 1, 4);
    achada->addWidget(LBLDATAS_OCC, 2, 0, 1, 4);
    achada->setColumnStretch(3, 1);
    ps->addRow(achada);

    auto *g = new QGridLayout(t.FRAESTORNAR);
    g->addWidget(kit::legenda(t.FRAESTORNAR, QStringLiteral("MOTIVO DO ESTORNO")), 3, 0);
    g->addWidget(CMBJUSTIFICATIVA, 3, 1, 1, 3);
    g->addWidget(kit::legenda(t.FRAESTORNAR, QStringLiteral("JUSTIFICATIVA")), 4, 0);
    g->addWidget(TXTJUSTIFICATIVA, 4, 1, 1, 3);
    LBLMSGESTORNO->setWordWrap(true);
    g->addWidget(LBLMSGESTORNO, 5, 0, 1, 4);
    g->addWidget(CHKESTORNO, 6, 0, 1, 3);
    g->setRowStretch(7, 1);
    g->setColumnStretch(3, 1);
    // The list takes no typing: the reason is one of the step's reasons.
    CMBJUSTIFICATIVA->setEditable(false);
    ui::eventos::semDigitacao(CMBJUSTIFICATIVA);
    TXTJUSTIFICATIVA->setMaxLength(255);

    // The reason's click and Estornar have no tag of their own: their failures
    // are trapped under the untagged code.
    connect(CMBJUSTIFICATIVA, &QComboBox::activated, this, [this] {
        tela_.guardar(QString(), QStringLiteral("CMBJUSTIFICATIVA_Click"), [this] { CMBJUSTIFICATIVA_Click(); });
    });
    // toggled fires on a change made by code as well as on a click, so when INICIAR unticks the
    // box the button disappears with it.
    connect(CHKESTORNO, &QCheckBox::toggled, this, [this](bool marcado) { tela_.BTESTORNAR->setVisible(marcado); });
    connect(t.BTESTORNAR, &QPushButton::clicked, this, [this] {
        tela_.guardar(QString(), QStringLiteral("BTESTORNAR_Click"), [this] { BTESTORNAR_Click(); });
    });
    // The three entries of the pop-up menu: each word gives the maintenance of a
    // stored order with the actions of that word.
    struct Entrada {
        // nome is matched against the menu action's object name, etiqueta is the code a failure is
        // recorded under, and palavra is the word handed to MNU_SISOC_Click.
        QStringView nome;
        QStringView etiqueta;
        QStringView palavra;
    };
    // The views point at string literals, which live as long as the program, so the copy of an
    // entry kept by the lambda below stays valid after this method ends.
    static constexpr Entrada entradas[] = {
        {u"MNU_SISOC_ESTORNO", u"F-0193-00018", u"ESTORNAR"},
        {u"MNU_SISOC_REIMPRESSAO", u"F-0193-00019", u"REIMPRIMIR"},
        {u"MNU_SISOC_REPARO", u"F-0193-00020", u"REPARO"},
    };
    // Entries are matched by object name and not by position, so the menu may be reordered freely.
    // An action with a name not in the table is neither enabled nor connected here.
    for (QAction *a : t.MNU_SISOC->actions())
        for (const Entrada &e : entradas)
            if (a->objectName() == e.nome) {
                a->setEnabled(true);
                const QString palavra = e.palavra.toString();
                connect(a, &QAction::triggered, this, [this, e, palavra] {
                    tela_.guardar(e.etiqueta.toString(), e.nome.toString() + QStringLiteral("_Click"),
                                  [this, palavra] { MNU_SISOC_Click(palavra); });
                });
            }
}

void AcoesExtrasOcc::MNU_SISOC_Click(const QString &palavra)
{
    // The variant changes at the next start; in another mode the set-up reruns.
    tela_.contexto_ = palavra;
    tela_.INICIAR_TELA();
}

// Finds an order, checks it against the current step and shows it. The order is kept in ordem_,
// which MOSTRAR_OBJETOS, MOSTRAR_BOTOES and BTESTORNAR_Click read later, so it may stay filled
// only when the look-up and the state check have both passed. An empty box is ignored and the
// screen is left untouched.
void AcoesExtrasOcc::TXTORDEMCPRA_Enter()
{
    FINANCEIRO_FRMORDEMDECOMPRA_OCC &t = tela_;
    if (t.TXTORDEMCPRA->text().trimmed().isEmpty())
        return;
    t.LBLPROCESSO = kSelOc;
    for (QLabel *l : {LBLNR_OCC, LBLOCC, LBLRAZAO_OCC, LBLDATAS_OCC})
        l->clear();
    // The order's look-up and its state check are the screen's checks: a failure
    // in them is recorded under CONSISTE.
    ordem_.reset();
    // A return inside the guarded block leaves only the lambda, and a failure caught by the guard
    // does not reach this method either. The flag is set on the block's last line, so it is true
    // only when both checks have passed.
    bool aceita = false;
    t.guardar(ui::proc::CONSISTE, QStringLiteral("CONSISTE"), [&] {
        ordem_ = localizarOcc(t.TXTORDEMCPRA->text(), OPTOCC->isChecked());
        // A number refused leaves the search as it is, to be typed again. An order
        // text no live order has resolves to no key; a key typed that no live order
        // has reaches the order-state check, which finds no order behind it.
        if (!ordem_) {
            // Picks the message. Under NR OCC a typed 1234 is a usable key, so the second text is
            // shown; a 0, or a text that gives no number, counts as no key and gets the first, as
            // does a search by OCC that finds nothing.
            const bool semChave = OPTOCC->isChecked() || t.TXTORDEMCPRA->text().trimmed().toLongLong() == 0;
            ui::MSG(semChave ? QStringLiteral("Ordem de Serviço Não Foi Localizada")
                             : QStringLiteral("NÃO FOI LOCALIZADO A OCC COM O LASTRO DESTA OS ,FAVOR VERIFICAR"),
                    QString(), &t);
            return;
        }
        // The guard judges this order by its key, not its number, which customers may share.
        if (t.PSE && !ui::aceitar(verificacoes::CONSISTIR_OCC_ESTORNO(ordem_->NR_OCC, *t.PSE), &t)) {
            ordem_.reset();
            return;
        }
        aceita = true;
    });
    // Reached with ordem_ still filled when the state check failed with an error instead of
    // refusing, so the order is dropped here as well.
    if (!aceita) {
        ordem_.reset();
        return;
    }
    // The labels are filled only after acceptance. They were cleared at the start, so a refused
    // number leaves them blank instead of showing the previous order.
    LBLNR_OCC->setText(QString::number(ordem_->NR_OCC));
    LBLOCC->setText(ordem_->OCC);
    LBLRAZAO_OCC->setText(ordem_->RAZAO_SOCIAL);
    LBLDATAS_OCC->setText(QStringLiteral("DATA OCC .: ") + ordem_->DT_OCC + QStringLiteral("   VALIDADE .: ")
                          + ordem_->DT_VAL);
    t.LBLSTATUS_ARVENTIS->setText(ordem_->STATUS);
    // The order found is shown in the order's own fields, under every action: the
    // search it was found by is gone once the order's tabs come up.
    const qint32 nr = ordem_->NR_OCC;
    // The order's fields are filled before the screen is laid out again. This step has a guard of
    // its own, so a failure in it is recorded under MOSTRAR_DADOS and not under the key handler.
    t.guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [&t, nr] { t.mostrarOrdemGuardada(nr); });
    t.INICIAR_TELA();
    // Set after INICIAR_TELA so that this choice is the last word on the frame, which an order
    // without a status does not show. ordem_ is still read here, so the layout must run in the
    // SEL_OC mode: under INICIAR it would have been reset.
    t.FRASTATUS_ARVENTIS->setVisible(!ordem_->STATUS.isEmpty());
}

void AcoesExtrasOcc::CMBJUSTIFICATIVA_Click()
{
    // With no text picked, the code already held in LBLCES is kept.
    if (CMBJUSTIFICATIVA->currentText().isEmpty())
        return;
    // Read back by its text, as every pick list: a reason gone since the list was
    // filled gives 0.
    LBLCES = QString::number(db::OBTER_CODIGO(CMBJUSTIFICATIVA->currentText(), QStringLiteral("ZTR_ESTORNO"),
                                              QStringLiteral("STATUS"), QStringLiteral("CES")));
}

// Reverses the order held in ordem_. The mode is ESTORNAR only while this runs: each refusal puts
// SEL_OC back so that the user can correct the form and press the button again, and a success ends
// in BtCancelar_Click.
void AcoesExtrasOcc::BTESTORNAR_Click()
{
    FINANCEIRO_FRMORDEMDECOMPRA_OCC &t = tela_;
    t.LBLPROCESSO = kEstornar;
    // A reason missing makes its list the first stop of Tab; a justification
    // missing takes the focus to its box.
    bool falta = !ui::CONSISTIR_CAMPO_OBRIGATORIO(*CMBJUSTIFICATIVA, QStringLiteral("Motivo do Estorno"));
    // The justification is checked only when the reason is present, so one click reports one
    // missing field at a time.
    if (falta) {
        ui::primeiroNaTabulacao(CMBJUSTIFICATIVA);
    } else if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTJUSTIFICATIVA, QStringLiteral("Justificativa do Estorno"))) {
        TXTJUSTIFICATIVA->setFocus();
        falta = true;
    }
    if (falta || !ordem_) {
        t.LBLPROCESSO = kSelOc;
        return;
    }
    lancamentos::Justificativa j;
    j.PSE = kPseEstornoOcc;
    // The code goes in only after a pick has filled LBLCES. A reason that is no longer found left
    // "0" there and is sent as 0, while an empty text leaves j.CES at its default.
    if (!LBLCES.isEmpty())
        j.CES = LBLCES.toInt();
    j.texto = TXTJUSTIFICATIVA->text();
    // The order is named by its internal number, as in the state check, since customers may share
    // an order number. Its verdict can still refuse at this point, and the form then stays as
    // typed.
    const EstornoOcc e = ESTORNAR_OCC(ordem_->NR_OCC, j, t.sessao());
    if (!ui::aceitar(e.veredito, &t)) {
        t.LBLPROCESSO = kSelOc;
        return;
    }
    ui::MSG(QStringLiteral("Estorno Realizado Com Sucesso!!! Evite Estornos ."), QString(), &t);
    t.BtCancelar_Click();
}

// ---- Surcharge ----

void AcoesExtrasOcc::montarSurcharge()
{
    FINANCEIRO_FRMORDEMDECOMPRA_OCC &t = tela_;
    auto *pagina = t.FRAORCA->parentWidget();
    // FRAOS goes in at position 0, above the values in FRAORCA. This needs the page to have a
    // vertical box layout, as the cast gives null for any other kind.
    auto *v = qobject_cast<QVBoxLayout *>(pagina->layout());
    v->insertWidget(0, FRAOS);
    v->addStretch(1);
    auto *n = new QGridLayout(FRAOS);
    n->addWidget(OPTOS, 0, 0);
    n->addWidget(OPTCTRLI, 0, 1);
    n->addWidget(OPTSERIE, 0, 2);
    n->addWidget(LBLMSGNUMERO, 1, 0, 1, 3);
    LBLMOSTRAOS->setAutoFillBackground(true);
    LBLMOSTRAOS->setMinimumWidth(160);
    n->addWidget(LBLMOSTRAOS, 2, 0);
    // The search's number box is moved here instead of being duplicated. montarEstorno has to run
    // first, because it hides the box's row in the old form. Reparenting also hides a widget in
    // Qt, and OPTNUMERO_Click shows it again.
    t.TXTNUMERO->setParent(FRAOS);
    n->addWidget(t.TXTNUMERO, 2, 1, 1, 2);
    // The keys of the box are judged by eventFilter and TXTNUMERO_Tecla, since what is allowed
    // depends on the option checked at that moment.
    t.TXTNUMERO->installEventFilter(this);
    for (QRadioButton *o : {OPTOS, OPTCTRLI, OPTSERIE})
        connect(o, &QRadioButton::clicked, this, [this, o] {
            const char *nome = o == OPTOS ? "OPTOS_Click" : o == OPTCTRLI ? "OPTCTRLI_Click" : "OPTSERIE_Click";
            const char *tag = o == OPTOS ? "F-0193-00030" : o == OPTCTRLI ? "F-0193-00029" : "F-0193-00028";
            tela_.guardar(QString::fromLatin1(tag), QString::fromLatin1(nome), [this, o] { OPTNUMERO_Click(o); });
        });

    auto *g = new QGridLayout(t.FRAORCA);
    int col = 0;
    // Each pair is one column, with the caption in row 0 and its value in row 1. col moves on
    // after the second widget, so the five pairs take columns 0 to 4.
    for (auto [titulo, l] : {std::pair{"ORÇAMENTO", LBLOS}, std::pair{"ORDEM DE COMPRA", LBLORDECPRA},
                             std::pair{"VALOR OC", LBLVALORORDECPRA}, std::pair{"VENDA", LBLVALORVENDA},
                             std::pair{"SERVIÇO", LBLVALORSERVICO}}) {
        g->addWidget(kit::legenda(t.FRAORCA, QString::fromUtf8(titulo)), 0, col);
        l->setFrameShape(QFrame::Panel);
        g->addWidget(l, 1, col++);
    }
    g->addWidget(kit::legenda(t.FRAORCA, QStringLiteral("SITUACAO DA SURCHARGE")), 2, 0, 1, 2);
    g->addWidget(CMBSURCHARGE, 3, 0, 1, 2);
    g->addWidget(kit::legenda(t.FRAORCA, QStringLiteral("ITEM")), 2, 2);
    g->addWidget(TXTITEM, 3, 2);
    g->addWidget(kit::legenda(t.FRAORCA, QStringLiteral("VALOR ORCAMENTO")), 2, 3);
    g->addWidget(TXTVLORCA, 3, 3);
    ui::filtros::somenteValor(TXTVLORCA);
    TXTVLORCA->setMaxLength(ui::filtros::LARGURA_VALOR);
    TXTITEM->setMaxLength(30);
}

// A unidade_ of 0 means that no unit is accepted, and BtSalvar_Click then writes nothing. Clearing
// the labels and the key together keeps a save from acting on a unit the screen no longer shows.
void AcoesExtrasOcc::limparSurcharge()
{
    // The "P" count stays: only Backspace starts it over.
    unidade_ = 0;
    for (QLabel *l : {LBLOS, LBLORDECPRA, LBLVALORORDECPRA, LBLVALORVENDA, LBLVALORSERVICO})
        l->clear();
    CMBSURCHARGE->clear();
    TXTITEM->clear();
    TXTVLORCA->clear();
}

// Sets the prompt, caption and colour for the kind of number chosen. The box is emptied because a
// number typed as one kind means nothing as another.
void AcoesExtrasOcc::OPTNUMERO_Click(QRadioButton *opcao)
{
    struct Tipo {
        const char *prompt, *legenda;
        QColor cor;
    };
    // Light yellow, light green, light cyan.
    const Tipo t = opcao == OPTOS      ? Tipo{"INFORME A ORDEM DE SERVIÇO - TECLE ENTER", "ORDEN DE SERVIÇO",
                                         QColor(0xFF, 0xFF, 0xC0)}
                   : opcao == OPTCTRLI ? Tipo{"INFORME O CTRL INTERNO PXXXXXX - TECLE ENTER", "CONTROLE INTERNO",
                                              QColor(0xC0, 0xFF, 0xC0)}
                                       : Tipo{"INFORME NUMERO DE SERIE DO PRODUTO - TECLE ENTER", "NUMERO DE SERIE",
                                              QColor(0xC0, 0xFF, 0xFF)};
    LBLMSGNUMERO->setText(QString::fromUtf8(t.prompt));
    LBLMOSTRAOS->setText(QString::fromUtf8(t.legenda));
    QPalette p = LBLMOSTRAOS->palette();
    p.setColor(QPalette::Window, t.cor);
    LBLMOSTRAOS->setPalette(p);
    tela_.TXTNUMERO->show();
    tela_.TXTNUMERO->clear();
    tela_.TXTNUMERO->setFocus();
}

// Watches key presses in the number box and turns them into the codes TXTNUMERO_Tecla expects: 8
// for Backspace, 13 for either Enter key, -1 for a key without text, and otherwise the code of the
// first character. Other objects and events go to the base class.
bool AcoesExtrasOcc::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != tela_.TXTNUMERO || evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(objeto, evento);
    auto *k = static_cast<QKeyEvent *>(evento);
    return TXTNUMERO_Tecla(k->key() == Qt::Key_Backspace ? 8
                           : (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ? 13
                           : k->text().isEmpty() ? -1
                                                 : k->text().at(0).unicode());
}

bool AcoesExtrasOcc::TXTNUMERO_Tecla(int tecla)
{
    // True drops the key.
    if (tecla == -1)
        return false; // editing keys (arrows, Delete) move as usual
    if (tecla == 8) {
        contagemP_ = 0;
        return false;
    }
    // Enter runs the look-up under its own guard and is then dropped, so the box itself does not
    // act on it as well.
    if (tecla == 13) {
        tela_.guardar(QStringLiteral("F-0193-00032"), QStringLiteral("TXTNUMERO_KeyPress"),
                      [this] { TXTNUMERO_Enter(); });
        return true;
    }
    if (tecla >= '0' && tecla <= '9')
        return false;
    // Under CTRL INTERNO the first P makes the count 1 and passes, and a second makes it 2 and is
    // dropped. Backspace sets it back to 0, so the next P passes again. A lowercase p is not
    // matched and falls through to the refusal below.
    if (tecla == 'P') {
        ++contagemP_;
        return !(OPTCTRLI->isChecked() && contagemP_ == 1);
    }
    return true;
}

// Looks up a unit by the number typed, shows its order and values, and opens the release form when
// both of its states allow it. unidade_ receives the key only at the end, so any earlier exit
// leaves nothing that can be saved. An empty box gets a message naming the kind of number
// expected.
void AcoesExtrasOcc::TXTNUMERO_Enter()
{
    FINANCEIRO_FRMORDEMDECOMPRA_OCC &t = tela_;
    const QString numero = t.TXTNUMERO->text();
    if (numero.trimmed().isEmpty()) {
        ui::MSG(OPTOS->isChecked()      ? QStringLiteral("FAVOR INFORMAR O NUMERO DA OS")
                : OPTCTRLI->isChecked() ? QStringLiteral("FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO")
                                        : QStringLiteral("FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"),
                QString(), &t);
        return;
    }
    const NumeroUnidade tipo = OPTOS->isChecked()      ? NumeroUnidade::OrdemServico
                               : OPTCTRLI->isChecked() ? NumeroUnidade::ControleInterno
                                                       : NumeroUnidade::Serie;
    // An internal control is shown as it is looked up: "P" and six digits.
    if (tipo == NumeroUnidade::ControleInterno)
        t.TXTNUMERO->setText(controleInterno(numero));
    // Dropped before the look-up, so that a failure in it does not leave the previous unit ready
    // to be saved under the new number.
    unidade_ = 0;
    // The unit's look-up is the screen's check: a failure in it is recorded under CONSISTE.
    std::optional<UnidadeSurcharge> u;
    // An empty u could mean either no match or a failed read. lida tells them apart: a failure has
    // been recorded by the guard and ends here, while no match goes on to its own message.
    bool lida = false;
    t.guardar(ui::proc::CONSISTE, QStringLiteral("CONSISTE"), [&] {
        u = localizarUnidade(tipo, t.TXTNUMERO->text());
        lida = true;
    });
    if (!lida)
        return;
    // A refused number takes the unit found before off the screen: its order and
    // values would stand beside the new number, with Save offered for nothing. A
    // line found and refused for its state stays shown, its own order and values.
    const auto recusar = [this, &t](const QString &mensagem, bool linhaMostrada = false) {
        ui::MSG(mensagem, QString(), &t);
        // limparSurcharge blanks the five labels, so their texts are copied first and put back
        // afterwards when the refused line is to stay visible. The unit key is not restored, so
        // the line can be read but not saved.
        QStringList mostrada;
        const QList<QLabel *> linha = {LBLOS, LBLORDECPRA, LBLVALORORDECPRA, LBLVALORVENDA, LBLVALORSERVICO};
        for (QLabel *l : linha)
            mostrada << l->text();
        limparSurcharge();
        if (linhaMostrada)
            for (int i = 0; i < linha.size(); ++i)
                linha[i]->setText(mostrada[i]);
        // If an earlier unit had already opened the release form, the screen steps back to asking
        // for a number, and the form and its Save button go away. In SURCHARGE mode they were not
        // opened yet, so nothing is done.
        if (t.LBLPROCESSO == kLiberarSurcharge) {
            t.LBLPROCESSO = kSurcharge;
            t.FRAORCA->hide();
            t.BtSalvar->hide();
        }
    };
    if (!u) {
        recusar(QStringLiteral("OC NÃO LOCALIZADA"));
        return;
    }
    // The line is shown before its states are judged, because a refusal for its state keeps these
    // labels on screen. A unit without a service order number leaves that label blank.
    LBLOS->setText(u->NR_OS ? QString::number(*u->NR_OS) : QString());
    LBLORDECPRA->setText(u->OC);
    LBLVALORORDECPRA->setText(valor(u->vOC));
    LBLVALORVENDA->setText(valor(u->vVDA));
    LBLVALORSERVICO->setText(valor(u->vSERV));
    // SIT_FAT has to be "E" and then SIT_OC has to be "A". They are tested in this order, so a
    // unit that fails both gets the first message; the second one also shows the state found.
    if (u->SIT_FAT != u"E") {
        recusar(QStringLiteral("ESTA OC NÃO PODE SER ALTERADO ,POIS JA FOI UTILIZADA PELO SISTEMA"), true);
        return;
    }
    if (u->SIT_OC != u"A") {
        recusar(QStringLiteral("POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇO SITUAÇÃO DA OC NÃO PERMITIDA -> ")
                    + u->SIT_OC,
                true);
        return;
    }
    unidade_ = u->IDOCC;
    // Another number may be entered while the form is already open, so the list is emptied before
    // its three positions are added, or they would appear twice.
    CMBSURCHARGE->clear();
    CMBSURCHARGE->addItems({QStringLiteral("APROVADA-AG.LIBERAÇÃO"), QStringLiteral("APROVADA-LIBERADA"),
                            QStringLiteral("APROVADA-AG.CORREÇÃO")});
    CMBSURCHARGE->setCurrentText(QStringLiteral("APROVADA-LIBERADA"));
    // The mode changes before INICIAR_TELA, so that the layout shows and enables FRAORCA, and the
    // focus is set last, when the value box can take it.
    t.LBLPROCESSO = kLiberarSurcharge;
    t.INICIAR_TELA();
    TXTVLORCA->setFocus();
}

// Returns true when the save belongs to the import or the surcharge, including when it was refused
// with a message, so that the caller does not run a save of its own on top. False means the step
// is neither of them, or the screen is in maintenance.
bool AcoesExtrasOcc::BtSalvar_Click()
{
    FINANCEIRO_FRMORDEMDECOMPRA_OCC &t = tela_;
    if (t.PSE == kPsePlanilha && t.PRC != kPrcManutencao) {
        salvarImportacao();
        return true;
    }
    if (t.PSE != kPseSurcharge || t.PRC == kPrcManutencao)
        return false;
    // Saving needs an accepted unit. Without one the call still counts as handled, and nothing is
    // written or said.
    if (t.LBLPROCESSO != kLiberarSurcharge || unidade_ == 0)
        return true;
    if (TXTVLORCA->text().trimmed().isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME O VALOR DA SURCHARGE"), QString(), &t);
        TXTVLORCA->setFocus();
        return true;
    }
    if (TXTITEM->text().trimmed().isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME O ITEM DA SURCHARGE-OC"), QString(), &t);
        TXTITEM->setFocus();
        return true;
    }
    // A pasted negative is no value (the keys let no sign in).
    const std::optional<texto::Dinheiro> orca = valorDigitado(TXTVLORCA->text());
    // Refuses a text that gives no amount and an amount below Dinheiro(). The comparison is
    // strict, so an amount equal to Dinheiro() passes.
    if (!orca || *orca < texto::Dinheiro()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME O VALOR DA SURCHARGE"), QString(), &t);
        TXTVLORCA->setFocus();
        return true;
    }
    LiberacaoSurcharge l;
    l.IDOCC = unidade_;
    l.vORCA = *orca;
    l.posicao = CMBSURCHARGE->currentText();
    l.item = TXTITEM->text();
    l.TIPO_RS = t.LBLTIPORAZAO->text();
    l.CCSP = t.LBLcCSP;
    l.CUS = t.sessao().CUS;
    // The session's date is used when it is valid, and the database clock's date otherwise. The
    // time comes from the database clock in both cases.
    l.data = t.sessao().data.isValid() ? t.sessao().data : db::agora().date();
    l.hora = db::agora().time();
    SurchargeLiberada feita;
    // The writer's failure carries its own form and procedure. It is thrown again inside a guard
    // given that tag, otherwise it would be recorded under the Save button. The form keeps what
    // was typed, as BtCancelar_Click is not reached.
    try {
        feita = liberarSurcharge(l);
    } catch (const db::FalhaDoPasso &f) {
        // Recorded under the writer's own tag and name.
        t.guardar(ui::etiquetaErro(u'F', f.formulario, f.procedimento), f.nome, [&f] { throw f; });
        return true;
    }
    // The writer may still refuse a unit that TXTNUMERO_Enter accepted. The message is the one
    // given there for a unit already used, and the form stays open.
    if (!feita.feito) {
        ui::MSG(QStringLiteral("ESTA OC NÃO PODE SER ALTERADO ,POIS JA FOI UTILIZADA PELO SISTEMA"), QString(), &t);
        return true;
    }
    t.BtCancelar_Click();
    return true;
}

// ---- Spreadsheet import ----

void AcoesExtrasOcc::montarImportacao()
{
    FINANCEIRO_FRMORDEMDECOMPRA_OCC &t = tela_;
    t.FRAARQUIVO->setTitle(QStringLiteral("ARQUIVO DA NFe P/EMITIR"));
    auto *a = new QGridLayout(t.FRAARQUIVO);
    a->addWidget(kit::legenda(t.FRAARQUIVO, QStringLiteral("TIPO DE ARQUIVO")), 0, 0);
    a->addWidget(CMBTIPODEARQUIVO, 0, 1);
    a->addWidget(BTARQUIVO, 0, 2);
    a->addWidget(kit::legenda(t.FRAARQUIVO, QStringLiteral("DIRETORIO:")), 1, 0);
    a->addWidget(LBLDIRETORIO, 1, 1, 1, 3);
    a->addWidget(LBLNOME_ARQUIVO, 2, 0, 1, 4);
    a->addWidget(LBLARQUIVO, 3, 0, 1, 4);
    a->addWidget(kit::legenda(t.FRAARQUIVO, QStringLiteral("QTDE DE REGISTROS .:")), 4, 0);
    a->addWidget(TXTQTDE_REG, 4, 1);
    // The screen's own import button is moved beside the record count. It keeps its identity as
    // BTIMPORTAR, so MOSTRAR_BOTOES and the file choice go on controlling it.
    t.BTIMPORTAR->setParent(t.FRAARQUIVO);
    a->addWidget(t.BTIMPORTAR, 4, 2);
    // The six captions take rows 5 to 10 and tell the user the column order of the spreadsheet,
    // which is also the order of the grid's headings below.
    int linha = 5;
    for (const char *c : {"COLUNA A: PN CLIENTE", "COLUNA B: QTDE", "COLUNA C:OCC-Ordem de Compra", "COLUNA D: SI",
                          "COLUNA E: DT_OCC - Data da OCC", "COLUNA F: DT_VAL - Data de Validade"})
        a->addWidget(kit::legenda(t.FRAARQUIVO, QString::fromUtf8(c)), linha++, 0, 1, 4);
    a->setColumnStretch(3, 1);
    LBLARQUIVO->hide();
    TXTQTDE_REG->setMaxLength(7);
    // Qt selects the first entry added, so the disabled list still has a value when
    // consistirImportacao checks it.
    CMBTIPODEARQUIVO->addItem(QStringLiteral("*.XLS"));
    CMBTIPODEARQUIVO->setEnabled(false);

    // The headings and the rows built in BTIMPORTAR_Click are matched by position only, so a
    // column added or moved here has to change there too.
    static const ui::Grade::Cabecalho colunas[] = {
        {u"PN CLIENTE", 1500, ui::Grade::Alinhamento::CentroCentro},
        {u"QTDE", 1000, ui::Grade::Alinhamento::EsquerdaCentro},
        {u"ORDEM COMPRA", 2300, ui::Grade::Alinhamento::EsquerdaCentro},
        {u"SI", 1200, ui::Grade::Alinhamento::EsquerdaCentro},
        {u"DATA OCC", 1200, ui::Grade::Alinhamento::EsquerdaCentro},
        {u"DT VAL", 1200, ui::Grade::Alinhamento::EsquerdaCentro},
    };
    GRIDIMPORTA->definirCabecalhos(colunas);
    auto *p = new QVBoxLayout(t.FRAPLANILHACLIENTE);
    p->addWidget(GRIDIMPORTA, 1);
    p->addWidget(LBLITENSELECIONADOS_IMPORTACAO);
    LBLITENSELECIONADOS_IMPORTACAO->hide();

    connect(BTARQUIVO, &QPushButton::clicked, this, [this] {
        tela_.guardar(QStringLiteral("F-0509-00095"), QStringLiteral("File1_Click"), [this] { BTARQUIVO_Click(); });
    });
    connect(t.BTIMPORTAR, &QPushButton::clicked, this, [this] {
        tela_.guardar(QStringLiteral("K-0838-00101"), QStringLiteral("BTIMPORTAR_Click"), [this] { BTIMPORTAR_Click(); });
    });
    // The button stays enabled for good. What holds it back until a file is chosen is its
    // visibility.
    t.BTIMPORTAR->setEnabled(true);
}

void AcoesExtrasOcc::BTARQUIVO_Click()
{
    // Through the navigator, so the choice is scripted in tests like any other modal screen.
    auto *escolha = new QFileDialog(&tela_, QStringLiteral("ARQUIVO DA OCC"));
    // The dialog deletes itself when closed, so escolha must not be used after it has been opened.
    escolha->setAttribute(Qt::WA_DeleteOnClose);
    escolha->setObjectName(QStringLiteral("ESCOLHA_ARQUIVO"));
    escolha->setFileMode(QFileDialog::ExistingFile);
    escolha->setNameFilters({QStringLiteral("Planilhas (*.xls *.XLS *.xlsx *.XLSX)"), QStringLiteral("*")});
    // fileSelected is emitted only when a choice is accepted. Cancelling the dialog therefore
    // keeps the file chosen before and the state of the import button.
    connect(escolha, &QFileDialog::fileSelected, this, [this](const QString &caminho) {
        if (caminho.isEmpty())
            return;
        const QFileInfo f(caminho);
        LBLDIRETORIO->setText(f.absolutePath());
        LBLARQUIVO->setText(f.fileName());
        LBLARQUIVO->show();
        LBLNOME_ARQUIVO->setText(LBLDIRETORIO->text() + QStringLiteral(" \\ ") + LBLARQUIVO->text());
        tela_.BTIMPORTAR->show();
    });
    ui::Navegador::atual().abrirModal(escolha);
}

// Checks the file type, the file and the record count, stopping at the first one that fails. It
// runs before the import and again before the save, as the count can still be edited between the
// two.
bool AcoesExtrasOcc::consistirImportacao()
{
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*CMBTIPODEARQUIVO, QStringLiteral("Tipo de Arquivo"))) {
        CMBTIPODEARQUIVO->setFocus();
        return false;
    }
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*LBLARQUIVO, QStringLiteral("Nome do Arquivo")))
        return false;
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTQTDE_REG, QStringLiteral("Qtde de Registros"))) {
        // The count's box only becomes the first stop of Tab.
        ui::primeiroNaTabulacao(TXTQTDE_REG);
        return false;
    }
    // The count is the number at the start of the box; a negative or fractional one
    // would never be reached row by row, and is refused.
    static const QRegularExpression invalido(QStringLiteral("^\\s*(-|\\d+[.,]\\d)"));
    // Refuses "-5" and "10,5", while "10", "10." and "10 linhas" pass. A text without a leading
    // number also passes here, and BTIMPORTAR_Click then takes it as 0.
    if (invalido.match(TXTQTDE_REG->text()).hasMatch()) {
        ui::MSG(QStringLiteral("A QTDE DE REGISTROS DEVE SER UM NUMERO INTEIRO A PARTIR DE 0"), QString(), &tela_);
        TXTQTDE_REG->setFocus();
        return false;
    }
    return true;
}

// Reads the chosen spreadsheet into importadas_, shows the lines in the grid and lays the screen
// out for saving. The lines are kept in memory, and salvarImportacao generates the orders from
// them, not from the grid.
void AcoesExtrasOcc::BTIMPORTAR_Click()
{
    FINANCEIRO_FRMORDEMDECOMPRA_OCC &t = tela_;
    t.LBLPROCESSO = kImportar;
    if (!consistirImportacao())
        return;
    static const QRegularExpression inicio(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = inicio.match(TXTQTDE_REG->text());
    // Takes the digits at the start, so "120 linhas" gives 120 and a text without them gives 0.
    // The box holds at most 7 characters, so the largest value, 9999999, fits an int.
    const int ultima = m.hasMatch() ? m.captured(1).toInt() : 0;
    LBLNOME_ARQUIVO->setText(LBLDIRETORIO->text() + QStringLiteral(" \\ ") + LBLARQUIVO->text());
    // Each import starts from an empty grid: one not read leaves no earlier lines to save.
    importadas_.clear();
    GRIDIMPORTA->limparDados();
    QString erro;
    bool desistiu = false;
    // Read off the screen's thread; a user who gives up is told nothing.
    const auto folha = ui::lerPlanilhaEsperando(&t, LBLDIRETORIO->text() + u'/' + LBLARQUIVO->text(), &erro,
                                                planilha::QualFolha::Ativa, &desistiu);
    // Tested before folha, so that giving up does not fall into the error message meant for a file
    // that could not be read.
    if (desistiu)
        return;
    if (!folha) {
        ui::MSG(erro, QString(), &t);
        return;
    }
    importadas_ = linhasPlanilhaOcc(*folha, ultima);
    GRIDIMPORTA->limparDados();
    std::vector<QStringList> grade;
    for (const LinhaPlanilhaOcc &l : importadas_)
        grade.push_back({l.PN_CLIENTE, l.QTDE, l.OCC, l.SI, l.DATA_OCC, l.DT_VAL});
    GRIDIMPORTA->adicionarLinhas(grade);
    // Twelve lines give "Foram selecionados >> 12 Items". With none, the number is left blank
    // instead of showing 0.
    LBLITENSELECIONADOS_IMPORTACAO->setText(
        QStringLiteral("Foram selecionados >> ")
        + (importadas_.empty() ? QString() : QString::number(importadas_.size())) + QStringLiteral(" Items"));
    LBLITENSELECIONADOS_IMPORTACAO->show();
    // Laid out before the warning below, so the user already sees the imported lines when the
    // message names the cells without a value.
    t.INICIAR_TELA();
    // A cell the file keeps no result for is named now, not only at the save.
    if (const QString semValor = textoLinhasSemValor(importadas_); !semValor.isEmpty())
        ui::MSG(semValor, QString(), &t);
}

// Generates the orders from the lines held in importadas_. It acts only in the IMPORTAR mode, so
// pressing Save while a file is still being chosen does nothing.
void AcoesExtrasOcc::salvarImportacao()
{
    FINANCEIRO_FRMORDEMDECOMPRA_OCC &t = tela_;
    if (t.LBLPROCESSO != kImportar || !consistirImportacao())
        return;
    // One date and one time are taken for the whole batch, so they do not vary from line to line.
    // The date follows the session when it has a valid one, as in the surcharge.
    const OrdensGeradas g = gerarOrdens(importadas_, t.sessao().CUS,
                                        t.sessao().data.isValid() ? t.sessao().data : db::agora().date(),
                                        db::agora().time());
    // Lines left out are listed one under another before the closing message, while the imported
    // rows are still on screen to compare with. BtCancelar_Click ends the operation after that.
    if (!g.puladas.isEmpty())
        ui::MSG(QStringLiteral("LINHAS NÃO GERADAS .:\n") + g.puladas.join(u'\n'), QString(), &t);
    ui::MSG(QStringLiteral("Registros Gravados Com Sucesso!!"), QString(), &t);
    t.BtCancelar_Click();
}

} // namespace arv::compras
