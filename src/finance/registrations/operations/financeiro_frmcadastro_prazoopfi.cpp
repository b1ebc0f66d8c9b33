#include "finance/registrations/operations/financeiro_frmcadastro_prazoopfi.h"

#include "core/records/guardas.h"
#include "core/ui/avisos.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace kit = ui::kit;

namespace {

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
constexpr int GRAVAR_FINZTR_OPFI_PRAZO_FATURA = 12;
constexpr int AJUSTAR_GRIDDADOS = 13;
constexpr int CARREGAR_GRIDDADOS = 14;
constexpr int GRIDDADOS_Click = 15;
constexpr int CMBOPCAO_Click = 18;
constexpr int CMBPARCELA_Click = 20;
constexpr int MOSTRAR_NOME_PRAZOOPFI = 27;
constexpr int BtExcluir_Click = 105;
// The six term lists, CMBPRAZO_1 to CMBPRAZO_6, follow one another.
constexpr int CMBPRAZO_1_Click = 21;
} // namespace proc

constexpr qint32 kPasso_INCLUIR = 4050;
constexpr qint32 kPasso_CONSULTAR = 4051;
constexpr qint32 kPasso_MANUTENCAO = 4052;

// What the lists share: they take typed text too, in capitals and as long as
// the texts of the lists (only a choice runs their rule), and their width in characters.
void regrasDaLista(QComboBox *c, int largura)
{
    c->lineEdit()->setMaxLength(60);
    c->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: no entry completes it, and Enter on it is no
    // choice, even when it reads as an entry.
    c->setCompleter(nullptr);
    ui::eventos::regraTecla(c, [](QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; });
    c->setMinimumContentsLength(largura);
    ui::filtros::maiusculas(c);
}

} // namespace

FINANCEIRO_FRMCADASTRO_PRAZOOPFI::FINANCEIRO_FRMCADASTRO_PRAZOOPFI(const db::Sessao &sessao, QWidget *pai)
    : Tela(QLatin1Char('F'), 426, sessao, pai),
      FRAOPCAO(kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"))),
      CMBOPCAO(kit::lista(FRAOPCAO, "CMBOPCAO", {.digitavel = true})),
      LBLAJUDA(kit::rotulo(FRAOPCAO, "LBLAJUDA")),
      FRACADSTRO(kit::quadro(corpo(), "FRACADSTRO")),
      CMBPARCELA(kit::lista(FRACADSTRO, "CMBPARCELA", {.digitavel = true})),
      LBLPRAZO_OPFI(kit::rotulo(FRACADSTRO, "LBLPRAZO_OPFI")),
      GRIDDADOS(ui::nomeado(new ui::Grade(corpo()), "GRIDDADOS"))
{
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("F-0426-00100"), QStringLiteral("BTAJUDA_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("F-0426-00101"), QStringLiteral("BTCancelar_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, QStringLiteral("F-0426-00102"), QStringLiteral("BtSair_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, QStringLiteral("F-0426-00103"), QStringLiteral("BtSalvar_Click"));
    setWindowTitle(QStringLiteral("CADASTRO DE PRAZOOPFI"));
    regrasDaLista(CMBOPCAO, 18);
    regrasDaLista(CMBPARCELA, 18);

    // The action list sits in this frame, before the count filter.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QGridLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 0, 0);
    opcao->addWidget(CMBOPCAO, 0, 1);
    opcao->addWidget(LBLAJUDA, 0, 2);
    opcao->setColumnStretch(2, 1);

    auto *cad = new QGridLayout(FRACADSTRO);
    auto *lblParcelas = kit::legenda(FRACADSTRO, QStringLiteral("PARCELAS"));
    cad->addWidget(lblParcelas, 0, 0);
    cad->addWidget(CMBPARCELA, 1, 0);
    for (int k = 0; k < 6; ++k) {
        const QByteArray n = QByteArray::number(k + 1);
        FRAPRAZO[k] = kit::quadro(FRACADSTRO, QByteArray("FRAPRAZO_" + n).constData(),
                                  QString::number(k + 1) + QStringLiteral(" PARCELA"));
        CMBPRAZO[k] = kit::lista(FRAPRAZO[k], QByteArray("CMBPRAZO_" + n).constData(), {.digitavel = true});
        regrasDaLista(CMBPRAZO[k], 10);
        (new QVBoxLayout(FRAPRAZO[k]))->addWidget(CMBPRAZO[k]);
        cad->addWidget(FRAPRAZO[k], 2 + k / 3, k % 3);
        connect(CMBPRAZO[k], &QComboBox::activated, this, [this, k] {
            guardar(proc::CMBPRAZO_1_Click + k,
                    QStringLiteral("CMBPRAZO_") + QString::number(k + 1) + QStringLiteral("_Click"),
                    [this, k] { CMBPRAZO_Click(k + 1); });
        });
        // A day typed over the one chosen is no choice: it sets no day, so the save
        // asks for the picker's day rather than storing the one no longer shown.
        if (QLineEdit *texto = CMBPRAZO[k]->lineEdit())
            connect(texto, &QLineEdit::textEdited, this, [this, k] { LBLDIAS[k].reset(); });
    }
    cad->addWidget(LBLPRAZO_OPFI, 4, 0, 1, 3);
    auto *aviso = kit::legenda(FRACADSTRO,
                               QStringLiteral("AS PARCELAS NÃO PODEM SER IGUAIS E AS PARCELAS MAIORES NÃO PODEM SER "
                                              "MENOR QUE A ANTERIOR,OU SEJA AS MESMAS DEVEM SER LANÇADAS EM ORDEM "
                                              "CRESCENTE"),
                               nullptr, {.quebra = true});
    cad->addWidget(aviso, 5, 0, 1, 3);

    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(FRACADSTRO);
    raiz->addWidget(GRIDDADOS, 1);
    raiz->addStretch(0); // takes the room while the list is hidden
    FRAOPCAO->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    FRACADSTRO->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    connect(CMBOPCAO, &QComboBox::activated, this,
            [this] { guardar(proc::CMBOPCAO_Click, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); }); });
    connect(CMBPARCELA, &QComboBox::activated, this, [this] {
        guardar(proc::CMBPARCELA_Click, QStringLiteral("CMBPARCELA_Click"), [this] { CMBPARCELA_Click(); });
    });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });

    botao(Botao::BTSALVAR)->setToolTip(QStringLiteral("SALVA AS INFORMAÇOES DA TELA NO BANCO DE DADOS"));
    QPushButton *excluir = botao(Botao::BtExcluir);
    excluir->setToolTip(QStringLiteral("PERMITE EXCLUIR AS INFORMAÇOES SELECIONADAS"));
    connect(excluir, &QPushButton::clicked, this, [this] {
        guardar(proc::BtExcluir_Click, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); });
    });
    botao(Botao::BtCancelar);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTAJUDA)->setToolTip(QStringLiteral("ACESSA O FORMULARIO DE AJUDA DO SISTEMA ARVENTIS"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    botao(Botao::BTSAIR)->setToolTip(QStringLiteral("PERMITI SAIR DO FORMULARIO"));
    // This screen's own names for its stock buttons.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    botao(Botao::BTSAIR)->setObjectName(QStringLiteral("BtSair"));
    botao(Botao::BTAJUDA)->setObjectName(QStringLiteral("btajuda"));
    resize(900, 600);
}

int FINANCEIRO_FRMCADASTRO_PRAZOOPFI::contagemEscolhida() const
{
    return contagemDoTexto(CMBPARCELA->currentText());
}

QString FINANCEIRO_FRMCADASTRO_PRAZOOPFI::modoDoPasso(qint32 pse)
{
    return (pse == kPasso_INCLUIR ? modo::INCLUIR : modo::INFORMAR).toString();
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::INICIAR) {
        CMBPARCELA->clear();
        CMBPARCELA->addItems(itensContagem());
        CMBPARCELA->setCurrentIndex(-1);
    } else if (LBLPROCESSO == modo::INFORMAR) {
        CMBOPCAO->clear();
        CMBOPCAO->addItems(itensContagem() << QStringLiteral("TODAS"));
        CMBOPCAO->setCurrentIndex(-1);
    }
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::MOSTRAR_BOTOES()
{
    botao(Botao::BTSALVAR)->hide();
    botao(Botao::BtExcluir)->hide();
    botao(Botao::BTSAIR)->show();
    botao(Botao::BtCancelar)->show();
    if (LBLPROCESSO == modo::SEL && PSE == kPasso_MANUTENCAO)
        botao(Botao::BtExcluir)->show();
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::MOSTRAR_OBJETOS()
{
    FRAOPCAO->hide();
    CMBOPCAO->hide();
    LBLAJUDA->hide();
    FRACADSTRO->hide();
    for (QGroupBox *f : FRAPRAZO)
        f->hide();
    GRIDDADOS->hide();
    FRAOPCAO->setEnabled(true);
    FRACADSTRO->setEnabled(true);
    CMBSEL->setEnabled(true);
    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA "));
        GRIDDADOS->show();
        AJUSTAR_GRIDDADOS();
    } else if (LBLPROCESSO == modo::INCLUIR) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR PARA "
                                         "CANCELAR A OPERAÇÃO"));
        FRACADSTRO->show();
    } else if (LBLPROCESSO == modo::INFORMAR) {
        FRAOPCAO->show();
        CMBOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE A QTDE DE PARCELAS"));
        GRIDDADOS->show();
        AJUSTAR_GRIDDADOS();
    } else if (LBLPROCESSO == modo::SEL) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(false);
        CMBSEL->setEnabled(false);
        LBLAJUDA->show();
        LBLAJUDA->setText(PSE == kPasso_MANUTENCAO ? QStringLiteral("SELECIONE UMA DAS OPÇOES DE MANUTENÇÃO")
                                                   : QStringLiteral("CONSULTANDO ITEM SELECIONADO"));
        FRACADSTRO->show();
        FRACADSTRO->setEnabled(false);
        const int n = contagemEscolhida();
        for (int k = 0; k < n; ++k)
            FRAPRAZO[k]->show();
    }
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::AJUSTAR_GRIDDADOS()
{
    guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] {
        using A = ui::Grade::Alinhamento;
        static constexpr ui::Grade::Cabecalho kColunas[] = {
            {u"pOpfi", 900, A::CentroCentro},      {u"PRAZO OPFI", 3000, A::EsquerdaCentro},
            {u"Tpar", 1000, A::EsquerdaCentro},    {u"PRAZO 1", 1000, A::EsquerdaCentro},
            {u"PRAZO 2", 1000, A::EsquerdaCentro}, {u"PRAZO 3", 1000, A::CentroCentro},
            {u"PRAZO 4", 1000, A::EsquerdaCentro}, {u"PRAZO 5", 1000, A::EsquerdaCentro},
            {u"PRAZO 6", 1000, A::CentroCentro}};
        GRIDDADOS->definirCabecalhos(kColunas);
    });
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::CARREGAR_GRIDDADOS()
{
    guardar(proc::CARREGAR_GRIDDADOS, QStringLiteral("CARREGAR_GRIDDADOS"), [this] {
        AJUSTAR_GRIDDADOS();
        std::optional<int> tpar;
        if (!LBLTpar.isEmpty())
            tpar = LBLTpar.toInt();
        std::vector<QStringList> linhas;
        for (const Prazo &p : listarPrazos(tpar)) {
            QStringList l{QString::number(p.pOpfi), p.nome, p.tparNulo ? QString() : QString::number(p.tpar)};
            for (const auto &d : p.dias)
                l << (d ? QString::number(*d) : QString());
            linhas.push_back(l);
        }
        GRIDDADOS->adicionarLinhas(linhas);
    });
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::CMBOPCAO_Click()
{
    const QString t = CMBOPCAO->currentText();
    if (t.isEmpty())
        return;
    LBLTpar = t == u"TODAS" ? QString() : t.mid(10, 1);
    CARREGAR_GRIDDADOS();
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::GRIDDADOS_Click()
{
    // Consultation opens the term too, read-only and without Delete.
    if (PSE != kPasso_MANUTENCAO && PSE != kPasso_CONSULTAR)
        return;
    const int linha = GRIDDADOS->linhaAtual();
    if (linha < 1)
        return;
    bool ok = false;
    const qint32 chave = GRIDDADOS->texto(linha, 0).toInt(&ok);
    if (!ok)
        return;
    LBLpOpfi = chave;
    reiniciarEm(modo::SEL);
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::MOSTRAR_DADOS()
{
    if (!LBLpOpfi)
        return;
    const std::optional<Prazo> p = lerPrazo(*LBLpOpfi);
    // A term deleted since the list was read: nothing of the term shown before
    // stays under its key.
    if (!p) {
        LBLPRAZO_OPFI->clear();
        LBLTpar.clear();
        CMBPARCELA->setCurrentIndex(-1);
        for (QComboBox *c : CMBPRAZO)
            c->setEditText(QString());
        return;
    }
    LBLPRAZO_OPFI->setText(p->nome);
    LBLTpar = p->tparNulo ? QString() : QString::number(p->tpar);
    const QString item = textoDaContagem(p->tpar);
    if (!item.isEmpty())
        CMBPARCELA->setCurrentIndex(CMBPARCELA->findText(item));
    for (int k = 0; k < 6; ++k)
        CMBPRAZO[k]->setEditText(p->dias[k] ? QString::number(*p->dias[k]) + QStringLiteral(" DIAS") : QString());
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::CMBPARCELA_Click()
{
    const QString t = CMBPARCELA->currentText();
    if (t.isEmpty())
        return;
    LBLTpar = t.mid(10, 1);
    for (int k = 0; k < 6; ++k) {
        CMBPRAZO[k]->setEditText(QString());
        LBLDIAS[k].reset();
        FRAPRAZO[k]->hide();
    }
    MOSTRAR_NOME_PRAZOOPFI();
    const int n = contagemEscolhida();
    for (int k = 0; k < n; ++k) {
        FRAPRAZO[k]->show();
        ui::PREENCHER_COMBO(CMBPRAZO[k], QStringLiteral("finztr_opfi_prazo_dias"), QStringLiteral("FORMA_OPFI"));
        if (k == 0 && n == 2)
            CMBPRAZO[0]->addItem(QStringLiteral("A VISTA"));
        CMBPRAZO[k]->setCurrentIndex(-1);
    }
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::CMBPRAZO_Click(int k)
{
    QComboBox *picker = CMBPRAZO[k - 1];
    const QString t = picker->currentText();
    if (t.isEmpty())
        return;
    if (k == 1) {
        if (const auto dia = diaDaEscolha(t, true))
            LBLDIAS[0] = dia;
        MOSTRAR_NOME_PRAZOOPFI();
        return;
    }
    if (CMBPRAZO[k - 2]->currentText().isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME PRIMEIRO O PRAZO ANTERIOR"), QString(), this);
        picker->setCurrentIndex(-1);
        picker->setEditText(QString());
        LBLDIAS[k - 1].reset();
        return;
    }
    if (const auto dia = diaDaEscolha(t, false))
        LBLDIAS[k - 1] = dia;
    if (!diaPosteriorValido(LBLDIAS[k - 2], LBLDIAS[k - 1].value_or(0))) {
        ui::MSG(QStringLiteral("PRAZO INFORMADO NÃO E VALIDO"), QString(), this);
        picker->setCurrentIndex(-1);
        picker->setEditText(QString());
        LBLDIAS[k - 1].reset();
        return;
    }
    botao(Botao::BTSALVAR)->show();
    MOSTRAR_NOME_PRAZOOPFI();
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::MOSTRAR_NOME_PRAZOOPFI()
{
    guardar(proc::MOSTRAR_NOME_PRAZOOPFI, QStringLiteral("MOSTRAR_NOME_PRAZOOPFI "), [this] {
        if (const auto nome = nomePrazo(CMBPARCELA->currentText(), LBLDIAS))
            LBLPRAZO_OPFI->setText(*nome);
    });
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_PRAZOOPFI::CONSISTE()
{
    if (LBLPROCESSO != modo::INCLUIR)
        return std::nullopt;
    std::array<QString, 6> textos;
    for (int k = 0; k < 6; ++k)
        textos[k] = CMBPRAZO[k]->currentText();
    if (const auto falha = consistirPrazo(CMBPARCELA->currentText(), textos, LBLDIAS)) {
        // The field checks speak in an information box; the duplicate below in a plain one.
        ui::mostrarAviso(db::Aviso{falha->mensagem, QString(), db::Aviso::Icone::Informacao}, this);
        return ui::Inconsistencia::jaMostrada(falha->foco == 0 ? static_cast<QWidget *>(CMBPARCELA)
                                                               : CMBPRAZO[falha->foco - 1]);
    }
    const int n = contagemEscolhida();
    if (const auto existente = prazoDuplicado(n, LBLDIAS))
        return ui::Inconsistencia{avisoPrazoDuplicado(*existente).texto, nullptr, QString()};
    return std::nullopt;
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::BTSALVAR_Click()
{
    if (!consistir())
        return;
    const int n = contagemEscolhida();
    DiasPrazo dias;
    for (int k = 0; k < n; ++k)
        dias[k] = LBLDIAS[k];
    const QString nome = nomePrazo(CMBPARCELA->currentText(), dias).value_or(QString());
    LBLPRAZO_OPFI->setText(nome);
    // The save checks again: another workstation may have saved the same term since.
    std::optional<db::Aviso> recusa;
    guardar(proc::GRAVAR_FINZTR_OPFI_PRAZO_FATURA, QStringLiteral("GRAVAR_FINZTR_OPFI_PRAZO_FATURA"),
            [&] { recusa = GRAVAR_FINZTR_OPFI_PRAZO_FATURA(nome, n, dias).aviso; });
    if (recusa) {
        ui::mostrarAviso(*recusa, this);
        return;
    }
    BtCancelar_Click();
}

void FINANCEIRO_FRMCADASTRO_PRAZOOPFI::BtExcluir_Click()
{
    if (!LBLpOpfi)
        return;
    const bool sim = ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE EXLUIR ESTE PRAZO DE FATURA ?"),
                                   QStringLiteral("ATENÇÃO !"), this);
    // The in-use check answers whatever the reply, as users of this screen expect.
    if (!ui::aceitar(db::CONSISTIR_EXCLUSAO_PRAZO(*LBLpOpfi), this) || !sim)
        return;
    if (!ui::aceitar(excluirPrazo(*LBLpOpfi), this))
        return;
    BtCancelar_Click();
}

void abrirFinanceiroFrmCadastroPrazoOpfi(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_PRAZOOPFI(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
