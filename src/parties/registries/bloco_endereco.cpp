#include "parties/registries/bloco_endereco.h"

#include "parties/cep_dados.h"
#include "parties/sis_frmcep.h"
#include "parties/sis_subfrmcep.h"

#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/tela.h"
#include "core/ui/titulo_entregue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::partes {

namespace kit = ui::kit;

namespace {

// The address's values in panels, wide enough for a city's name.
constexpr kit::Rotulo kValor{.moldura = kit::Moldura::Painel, .largura = 120};

// Kinds of postal code whose row the registries tell apart by name.
constexpr QStringView kTipoNormal = u"NORMAL";
constexpr QStringView kTipoEspecial = u"ESPECIAL";
// A code several street rows share: the street picker chooses the row.
constexpr qint32 kCepDeCidade = 4;

// Street kind, one blank, street; a code without a kind keeps the blank before
// its street, as the street line always read, unless the screen shows the
// street alone.
QString ruaMostrada(const QString &logradouro, const QString &endereco, bool vaziaSemTipo)
{
    if (endereco.isEmpty() || (vaziaSemTipo && logradouro.isEmpty()))
        return QString();
    return logradouro + u' ' + endereco;
}

} // namespace

BlocoEndereco::BlocoEndereco(ui::Tela &tela, const QString &titulo, const ProcedimentosEndereco &procedimentos,
                             std::function<bool()> emInclusao, QWidget *pai)
    : QGroupBox(pai), tela_(tela), titulo_(titulo), proc_(procedimentos), emInclusao_(std::move(emInclusao))
{
    setObjectName(QStringLiteral("FRAENDERECO_PRINCIPAL"));
    BTCEP = kit::botao(this, "BTCEP", QStringLiteral("CEP"));
    MSKCEP = kit::caixaMascara(this, "MSKCEP", ui::mascara::CEP);

    FRAENDERECO_PRINCIPAL_AJUDA = kit::quadro(this, "FRAENDERECO_PRINCIPAL_AJUDA", QStringLiteral("AJUDA"));
    {
        auto *texto = kit::legenda(
            FRAENDERECO_PRINCIPAL_AJUDA,
            QStringLiteral("DIGITE O CEP E TECLE ENTER ,OU SE NÃO DESEJA CADASTRAR O CEP TECLE ENTER "
                           "OU TECLE O BOTAO CEP E FAÇA A BUSCA DO ENDEREÇO "));
        texto->setWordWrap(true);
        (new QVBoxLayout(FRAENDERECO_PRINCIPAL_AJUDA))->addWidget(texto);
    }

    FRAENDERECO_PRINCIPAL_CAD = kit::quadro(this, "FRAENDERECO_PRINCIPAL_CAD");
    LBLENDERECO = kit::valor(FRAENDERECO_PRINCIPAL_CAD, "LBLENDERECO", kValor);
    TXTNUMERO = kit::caixa(FRAENDERECO_PRINCIPAL_CAD, "TXTNUMERO");
    TXTNUMERO->setMaxLength(6);
    CMBCOMPLEMENTO = kit::lista(FRAENDERECO_PRINCIPAL_CAD, "CMBCOMPLEMENTO");
    TXTCOMPLEMENTO = kit::caixa(FRAENDERECO_PRINCIPAL_CAD, "TXTCOMPLEMENTO");
    TXTCOMPLEMENTO->setMaxLength(9);
    LBLBAIRRO = kit::valor(FRAENDERECO_PRINCIPAL_CAD, "LBLBAIRRO", kValor);
    LBLREGIAOCIDADE = kit::valor(FRAENDERECO_PRINCIPAL_CAD, "LBLREGIAOCIDADE", kValor);
    LBLCIDADE = kit::valor(FRAENDERECO_PRINCIPAL_CAD, "LBLCIDADE", kValor);
    LBLCMUN = kit::valor(FRAENDERECO_PRINCIPAL_CAD, "LBLCMUN", kValor);
    LBLESTADO = kit::valor(FRAENDERECO_PRINCIPAL_CAD, "LBLESTADO", kValor);
    LBLUF = kit::valor(FRAENDERECO_PRINCIPAL_CAD, "LBLUF", kValor);
    LBLPAIS = kit::valor(FRAENDERECO_PRINCIPAL_CAD, "LBLPAIS", kValor);
    LBLCPAIS = kit::valor(FRAENDERECO_PRINCIPAL_CAD, "LBLCPAIS", kValor);
    for (QLabel *curto : {LBLCMUN, LBLUF, LBLCPAIS})
        curto->setMinimumWidth(60);
    TXTREFERENCIALOCALEND = kit::texto(this, "TXTREFERENCIALOCALEND");
    ui::filtros::limitar(TXTREFERENCIALOCALEND, 255);
    TXTREFERENCIALOCALEND->setMaximumHeight(70);
    {
        auto *g = new QGridLayout(FRAENDERECO_PRINCIPAL_CAD);
        g->addWidget(kit::legenda(FRAENDERECO_PRINCIPAL_CAD, QStringLiteral("ENDREÇO")), 0, 0);
        g->addWidget(LBLENDERECO, 0, 1, 1, 5);
        g->addWidget(kit::legenda(FRAENDERECO_PRINCIPAL_CAD, QStringLiteral("NUMERO .:")), 1, 0);
        g->addWidget(TXTNUMERO, 1, 1);
        g->addWidget(CMBCOMPLEMENTO, 1, 2, 1, 2);
        g->addWidget(TXTCOMPLEMENTO, 1, 4);
        g->addWidget(kit::legenda(FRAENDERECO_PRINCIPAL_CAD, QStringLiteral("BAIRRO")), 2, 0);
        g->addWidget(LBLBAIRRO, 2, 1, 1, 2);
        g->addWidget(kit::legenda(FRAENDERECO_PRINCIPAL_CAD, QStringLiteral("REGIAO")), 2, 3);
        g->addWidget(LBLREGIAOCIDADE, 2, 4, 1, 2);
        g->addWidget(kit::legenda(FRAENDERECO_PRINCIPAL_CAD, QStringLiteral("CIDADE")), 3, 0);
        g->addWidget(LBLCIDADE, 3, 1, 1, 2);
        g->addWidget(LBLCMUN, 3, 3);
        g->addWidget(kit::legenda(FRAENDERECO_PRINCIPAL_CAD, QStringLiteral("ESTADO")), 4, 0);
        g->addWidget(LBLESTADO, 4, 1, 1, 2);
        g->addWidget(LBLUF, 4, 3);
        g->addWidget(kit::legenda(FRAENDERECO_PRINCIPAL_CAD, QStringLiteral("PAIS")), 5, 0);
        g->addWidget(LBLPAIS, 5, 1, 1, 2);
        g->addWidget(LBLCPAIS, 5, 3);
        g->setColumnStretch(5, 1);
    }
    {
        auto *v = new QVBoxLayout(this);
        auto *linha = new QHBoxLayout;
        linha->addWidget(BTCEP);
        linha->addWidget(MSKCEP);
        linha->addStretch(1);
        v->addLayout(linha);
        v->addWidget(FRAENDERECO_PRINCIPAL_AJUDA);
        v->addWidget(FRAENDERECO_PRINCIPAL_CAD);
        v->addStretch(1);
    }

    // Key rules: the code takes digits and Enter looks it up; the number takes
    // letters ("S/N") but no "," or "."; the kind is only picked from its list.
    ui::filtros::somenteDigitos(MSKCEP);
    ui::filtros::enterExecuta(MSKCEP, [this] {
        tela_.guardar(proc_.MSKCEP_KeyPress, QStringLiteral("MSKCEP_KeyPress"), [this] { MSKCEP_Enter(); });
    });
    ui::filtros::semVirgulaPonto(TXTNUMERO);
    ui::filtros::enterExecuta(TXTNUMERO, [this] { CMBCOMPLEMENTO->setFocus(); });
    ui::filtros::semVirgulaPonto(TXTCOMPLEMENTO);
    ui::filtros::enterAvanca(TXTCOMPLEMENTO);
    connect(BTCEP, &QPushButton::clicked, this,
            [this] { tela_.guardar(proc_.BTCEP_Click, QStringLiteral("BTCEP_Click"), [this] { BTCEP_Click(); }); });
    connect(CMBCOMPLEMENTO, &QComboBox::activated, this, [this] {
        tela_.guardar(proc_.CMBCOMPLEMENTO_Click, QStringLiteral("CMBCOMPLEMENTO_Click"),
                      [this] { CMBCOMPLEMENTO_Click(); });
    });
    mostrarAjuda();
}

void BlocoEndereco::definirDicas()
{
    TXTNUMERO->setToolTip(QStringLiteral("NUMERO DO ENDEREÇO"));
    LBLREGIAOCIDADE->setToolTip(QStringLiteral("REGIÃO DA CIDADE"));
    for (QLabel *l : FRAENDERECO_PRINCIPAL_CAD->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!l->objectName().isEmpty())
            continue;
        if (l->text() == u"REGIAO")
            l->setToolTip(QStringLiteral("REGIÃO DA CIDADE"));
        else if (l->text() == u"ENDREÇO" || l->text() == u"CIDADE" || l->text() == u"ESTADO" || l->text() == u"PAIS")
            l->setToolTip(QStringLiteral("ENDEREÇO "));
    }
}

void BlocoEndereco::definirSufixoNomes(const QString &sufixo)
{
    for (QLabel *l : {LBLENDERECO, LBLBAIRRO, LBLREGIAOCIDADE, LBLCIDADE, LBLCMUN, LBLESTADO, LBLUF, LBLPAIS, LBLCPAIS})
        l->setObjectName(l->objectName() + sufixo);
}

void BlocoEndereco::carregarComplementos()
{
    CMBCOMPLEMENTO->clear();
    for (const ItemCodigo &i : itensComCodigo(QStringLiteral("ZTR_COMPLEMENTO"), QStringLiteral("NOME_CCE"),
                                              QStringLiteral("CCE")))
        CMBCOMPLEMENTO->addItem(i.nome, i.codigo);
    escolherComplemento(semComplemento(), std::nullopt);
    CMBCOMPLEMENTO_Click();
}

void BlocoEndereco::escolherComplemento(const QString &nome, std::optional<qint64> codigo)
{
    int indice = -1;
    for (int i = 0; i < CMBCOMPLEMENTO->count(); ++i) {
        if (CMBCOMPLEMENTO->itemText(i) == nome
            && (!codigo || CMBCOMPLEMENTO->itemData(i).toLongLong() == *codigo)) {
            indice = i;
            break;
        }
    }
    CMBCOMPLEMENTO->setCurrentIndex(indice);
}

QString BlocoEndereco::complementoGravado() const
{
    return CMBCOMPLEMENTO->currentText() == semComplemento() ? QString() : TXTCOMPLEMENTO->text();
}

void BlocoEndereco::CMBCOMPLEMENTO_Click()
{
    const int i = CMBCOMPLEMENTO->currentIndex();
    if (i < 0)
        return;
    if (regras_.escolhaEsvaziaComplemento)
        TXTCOMPLEMENTO->clear();
    TXTCOMPLEMENTO->setVisible(CMBCOMPLEMENTO->currentText() != semComplemento());
    // The code of the kind picked, kept with the entry: never "0", never another row's.
    LBLCCE = QString::number(CMBCOMPLEMENTO->itemData(i).toLongLong());
}

void BlocoEndereco::limpar()
{
    MSKCEP->setText(ui::mascara::CEP.toString());
    for (QLabel *l : {LBLENDERECO, LBLBAIRRO, LBLREGIAOCIDADE, LBLCIDADE, LBLCMUN, LBLESTADO, LBLUF, LBLPAIS, LBLCPAIS})
        l->clear();
    TXTNUMERO->clear();
    TXTCOMPLEMENTO->clear();
    TXTREFERENCIALOCALEND->clear();
    // The hidden codes go with what is shown: a new record saved without a
    // look-up would otherwise store the postal row of the record shown before.
    for (QString *codigo : {&LBLIDcep, &LBLCLG, &LBLCCE, &LBLCUF, &LBLTIPOCEP, &LBLcBAIRRO})
        codigo->clear();
    cepDoRegistro_ = MSKCEP->text();
}

bool BlocoEndereco::cepConfere() const
{
    return MSKCEP->text() == cepDoRegistro_;
}

void BlocoEndereco::mostrarAjuda()
{
    FRAENDERECO_PRINCIPAL_CAD->hide();
    FRAENDERECO_PRINCIPAL_AJUDA->show();
}

void BlocoEndereco::mostrarEndereco(bool habilitado)
{
    FRAENDERECO_PRINCIPAL_AJUDA->hide();
    FRAENDERECO_PRINCIPAL_CAD->show();
    FRAENDERECO_PRINCIPAL_CAD->setEnabled(habilitado);
}

void BlocoEndereco::avisarNaoLocalizado()
{
    LBLIDcep.clear();
    cepDoRegistro_ = MSKCEP->text();
    ui::MSG(!naoLocalizado_.isEmpty()
                ? naoLocalizado_
                : QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO "
                                 "CORREIOS E ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !"),
            QString(), &tela_);
}

void BlocoEndereco::cepNaoLocalizado()
{
    avisarNaoLocalizado();
    MSKCEP->setFocus();
}

void BlocoEndereco::MSKCEP_Enter()
{
    // The lookup hands the screen's title over first, whether or not a picker opens.
    if (!regras_.semEntregaDeTitulo)
        ui::TituloEntregue::registrar(titulo_);
    const QString cep = MSKCEP->text();
    LBLBUSCACEP = QStringLiteral("CEP");
    LBLCEP = cep;
    const auto naoLocalizado = [this] { avisarNaoLocalizado(); };
    // No digit typed: the address is left out, or, where the owner says so, the
    // empty code is told not registered like any other.
    if (MSKCEP->vazia()) {
        if (cepVazioNaoLocalizado_ || regras_.vazioProcurado) {
            naoLocalizado();
        } else {
            LBLIDcep.clear();
            cepDoRegistro_ = MSKCEP->text();
        }
        return;
    }
    qint32 id = idCepPorCodigo(cep);
    if (id == 0) {
        // Only a whole code can be asked of the postal-code database.
        const db::ComAviso<bool> importado =
            importa_ && MSKCEP->completa() ? CONSULTAR_CEP(cep) : db::ComAviso<bool>{false, std::nullopt};
        ui::mostrarAviso(importado.aviso, &tela_);
        if (!importado.valor) {
            naoLocalizado();
            return;
        }
        id = idCepPorCodigo(cep);
    }
    LBLIDcep = QString::number(id);
    if (seletorRuas_ && tipoCepPorCodigo(cep) == kCepDeCidade)
        abrirSisSubfrmCep(tela_.sessao(), titulo_, cep, LBLIDcep, LBLBUSCACEP, *this, &tela_);
    MOSTRAR_CEP();
}

void BlocoEndereco::DEFINIR_IDCEP(const QString &buscaCep, qint32 idCep)
{
    if (buscaCep == u"CEP")
        LBLIDcep = QString::number(idCep);
}

void BlocoEndereco::MOSTRAR_CEP(qint32 idCep)
{
    LBLIDcep = QString::number(idCep);
    MOSTRAR_CEP();
}

void BlocoEndereco::MOSTRAR_CEP()
{
    const QString nome = regras_.nomeMostrarCep.isEmpty() ? QStringLiteral("MOSTRAR_CEP") : regras_.nomeMostrarCep;
    tela_.guardar(proc_.MOSTRAR_CEP, nome, [this] {
        bool ok = false;
        const qint32 id = LBLIDcep.toInt(&ok);
        const std::optional<CepLido> c = ok ? lerCep(id, regras_.somenteCepVivo) : std::nullopt;
        if (!c) {
            mostrarAjuda();
            // A code whose row is no longer live is mended in the postal-code screen.
            if (ok && regras_.cepMortoAbreCadastro)
                BTCEP_Click();
            return;
        }
        LBLIDcep = QString::number(c->IDcep);
        MSKCEP->setText(c->CEP);
        cepDoRegistro_ = MSKCEP->text();
        LBLPAIS->setText(c->PAIS.value_or(QString()));
        LBLCPAIS->setText(c->PAIS ? c->cPAIS : QString());
        LBLUF->setText(c->UF.value_or(QString()));
        LBLESTADO->setText(c->UF ? c->ESTADO : QString());
        LBLCUF = c->UF ? c->cUF : QString();
        LBLCIDADE->setText(c->CIDADE);
        LBLCMUN->setText(c->CIDADE.isEmpty() ? QString() : c->cMun);
        LBLBAIRRO->setText(c->BAIRRO);
        LBLcBAIRRO = c->cBAIRRO;
        LBLREGIAOCIDADE->setText(c->REGIAO);
        LBLCLG = c->CLG;
        // Every look-up joins kind, blank and street: a street without a kind keeps the blank.
        LBLENDERECO->setText(ruaMostrada(c->LOGRADOURO, c->ENDERECO, false));
        if (regras_.numeroDeTodoCep || c->TIPO_CEP == kTipoEspecial)
            TXTNUMERO->setText(c->NUMERO);
        if (c->NOME_CCE.isEmpty()) {
            // No kind named by the code: "S/COMPLEMENTO" with its own code, so
            // the kind saved is the one shown.
            escolherComplemento(semComplemento(), std::nullopt);
            if (CMBCOMPLEMENTO->currentIndex() >= 0)
                LBLCCE = QString::number(CMBCOMPLEMENTO->currentData().toLongLong());
        } else {
            escolherComplemento(c->NOME_CCE, c->CCE.toLongLong());
            TXTCOMPLEMENTO->show();
            LBLCCE = c->CCE;
        }
        if (CMBCOMPLEMENTO->currentText() == semComplemento())
            TXTCOMPLEMENTO->hide();
        TXTCOMPLEMENTO->setText(c->COMPLEMENTO.value_or(QString()));
        LBLTIPOCEP = c->TIPO_CEP;
        FRAENDERECO_PRINCIPAL_AJUDA->hide();
        FRAENDERECO_PRINCIPAL_CAD->show();
        if (tipoDeRua_ ? c->IDtCEP == tipoDeRua_ : LBLTIPOCEP == kTipoNormal) {
            if (emInclusao_ && emInclusao_()) {
                TXTNUMERO->setEnabled(true);
                TXTNUMERO->setFocus();
            } else {
                // Outside a new record the number only heads the tab order.
                ui::primeiroNaTabulacao(TXTNUMERO);
            }
        }
        Q_EMIT cepMostrado();
    });
}

void BlocoEndereco::BTCEP_Click()
{
    auto *tela = new SIS_FRMCEP(tela_.sessao(), tituloCadastroCep_.isEmpty() ? titulo_ : tituloCadastroCep_, this,
                                &tela_);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

void BlocoEndereco::exibir(const RazaoLida &r)
{
    MSKCEP->setText(r.CEP.isEmpty() ? ui::mascara::CEP.toString() : r.CEP);
    cepDoRegistro_ = MSKCEP->text();
    LBLIDcep = r.d.IDcep;
    LBLCPAIS->setText(r.cPAIS);
    LBLPAIS->setText(r.PAIS);
    LBLCUF = r.cUF;
    LBLUF->setText(r.UF);
    LBLESTADO->setText(r.ESTADO);
    LBLCMUN->setText(r.cMun);
    LBLCIDADE->setText(r.CIDADE);
    LBLcBAIRRO = r.cBAIRRO;
    LBLBAIRRO->setText(r.BAIRRO);
    LBLREGIAOCIDADE->setText(r.REGIAO);
    LBLCLG = r.CLG;
    LBLENDERECO->setText(ruaMostrada(r.LOGRADOURO, r.ENDERECO, regras_.ruaSemTipoVazia));
    TXTNUMERO->setText(r.d.NUMERO);
    LBLCCE = r.d.CCE;
    escolherComplemento(r.NOME_CCE, r.d.CCE.isEmpty() ? std::nullopt : std::optional<qint64>(r.d.CCE.toLongLong()));
    TXTCOMPLEMENTO->setText(r.d.COMPLEMENTO);
    TXTCOMPLEMENTO->setVisible(!r.NOME_CCE.isEmpty() && r.NOME_CCE != semComplemento());
    TXTREFERENCIALOCALEND->setPlainText(r.d.LOCAL_REFERENCIA);
}

} // namespace arv::partes
